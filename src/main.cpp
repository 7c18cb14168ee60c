#include "platform/linux/Folders.h"
#include "platform/linux/Heap.h"
#include "platform/linux/InstanceLock.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Window.h"
#include "shell/AppRoot.h"

#include <cstdlib>
#include <iostream>
#include <random>

int main() try {
    using namespace armavox;

    prepareHeap();
    const std::filesystem::path dataDir = bakedDataFolder();
    const std::filesystem::path storeFolder = userDataFolder();
    const InstanceLock onlyCopy(storeFolder);
    const Window window = Window::onScreen();
    window.setIcon(Image::load(dataDir / "icon.svg"));
    SdlDevice device(storeFolder);
    Runtime runtime(device, dataDir, std::random_device{}());
    runtime.sounds.decodeInBackground(); // so that no frame waits for a screen's sounds
    MainLoop loop(window, device, runtime, dataDir);
    AppRoot app(runtime);
    loop.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "armavox: " << error.what() << '\n';
    return EXIT_FAILURE;
}
