// Part of every sanitized program that draws, so that the leak check reports only what is ours.

/// The GL driver keeps its tables in its own globals for good; were it unloaded, they would be taken for lost.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL talks to D-Bus in a real window, and that library leaves a block behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
