// Part of every sanitized program that draws. The GL driver keeps its tables in its own globals for good; were it
// unloaded, the leak check would take them for lost. This way nothing need be suppressed.
extern "C" int dlclose(void*) {
    return 0;
}
