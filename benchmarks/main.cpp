#include "BareWindow.h"
#include "Burst.h"
#include "FrameCost.h"
#include "FreshProcess.h"
#include "Memory.h"
#include "Table.h"
#include "Waits.h"

#include <set>
#include <thread>

namespace armavox {
namespace {

/// All of them if none is named.
std::vector<Scene> scenesNamed(std::set<std::string> names) {
    std::vector<Scene> scenes = readScenes(ARMAVOX_SCENES);
    if (!names.empty())
        std::erase_if(scenes, [&](const Scene& scene) { return names.erase(scene.name) == 0; });
    if (!names.empty())
        throw std::invalid_argument("there is no scene " + *names.begin());
    return scenes;
}

/// Those that can be entered by a label, each once.
std::vector<std::string> screensOf(const std::vector<Scene>& scenes) {
    std::set<std::string> screens{"home"};
    for (const Scene& scene : scenes)
        screens.insert(scene.screen);
    screens.erase("loading");
    return {screens.begin(), screens.end()};
}

void reportMachine() {
    const auto renderer = inFreshProcess([] {
        std::array<char, 32> name{};
        std::string_view(BareWindow().rendererName()).copy(name.data(), name.size() - 1);
        return name;
    });
    std::cout << benchSize.width << " x " << benchSize.height << ", offscreen, SDL's " << renderer.data()
              << " renderer, " << std::thread::hardware_concurrency() << " cores\n";
}

void reportFrames(const std::vector<Scene>& scenes) {
    const Table table(
        {"Frames, in ms", "quads", "overdraw", "own work", "99%", "whole frame", "99%", "bare SDL", "99%", "ratio"});
    const auto ms = [](Milliseconds time) { return fixed(time.count(), 3); };
    for (const Scene& scene : scenes) {
        const auto [load, own, whole, bare] = inFreshProcess([&] { return measureFrameCost(scene); });
        table.addRow({scene.name, std::to_string(load.quads), fixed(load.stagesCovered, 1), ms(own.median),
                      ms(own.percentile99), ms(whole.median), ms(whole.percentile99), ms(bare.median),
                      ms(bare.percentile99), fixed(whole.median / bare.median, 2)});
    }
}

void reportBursts(const std::vector<Scene>& scenes) {
    const Table table({"Bursts, in ms", "shots", "stated", "heard", "worst error", "peak dB", "clipped"});
    for (const Scene& scene : scenes) {
        if (!scene.burst)
            continue;
        const BurstSound sound = measureBurst(scene);
        table.addRow({scene.name, std::to_string(sound.shots), fixed(scene.burst->period.count(), 2),
                      fixed(sound.meanPeriod.count(), 2), fixed(sound.worstError.count(), 2), fixed(sound.peak, 2),
                      std::to_string(sound.clippedSamples)});
    }
}

void reportWaits(const std::vector<std::string>& screens) {
    const Table table({"Waits, in ms", "app", "bare SDL", "ratio"});
    const auto addRow = [&](const std::string& name, Wait wait) {
        table.addRow({name, fixed(wait.app.count(), 1), fixed(wait.bare.count(), 1), fixed(wait.app / wait.bare, 2)});
    };
    addRow("first frame", measureFirstFrame());
    for (const std::string& screen : screens)
        addRow("entering " + screen, measureEntry(screen));
}

void reportMemory(const std::vector<std::string>& screens) {
    const Table table({"Memory, in MB", "app", "bare SDL", "above"});
    const MemoryComparison memory = measureMemory(screens);
    const auto addRow = [&](const std::string& name, double MemoryUse::*figure) {
        const double app = memory.app.*figure;
        const double bare = memory.bare.*figure;
        table.addRow({name, fixed(app, 2), fixed(bare, 2), fixed(app - bare, 2)});
    };
    const std::string overTour = " growth, " + std::to_string(screenChanges) + " screens";
    addRow("peak resident", &MemoryUse::peakResident);
    addRow("resident" + overTour, &MemoryUse::residentGrowth);
    addRow("heap" + overTour, &MemoryUse::heapGrowth);
    addRow("of which cached pictures", &MemoryUse::pictureGrowth);
}

} // namespace
} // namespace armavox

int main(int argc, char** argv) try {
    using namespace armavox;

    const std::vector<Scene> scenes = scenesNamed({argv + 1, argv + argc});
    reportMachine();
    reportFrames(scenes);
    reportBursts(scenes);
    reportWaits(screensOf(scenes));
    reportMemory(screensOf(scenes));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "armavox-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
