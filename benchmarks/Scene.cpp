#include "Scene.h"

#include "drive/Driver.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace armavox {
namespace {

constexpr std::string_view mark = "\n# measure\n";

std::string screenAfter(std::string_view script) {
    Driver driver({}, std::cerr);
    driver.run(script);
    return driver.simulation.app().label();
}

std::optional<StatedBurst> burstStatedIn(const std::string& script) {
    constexpr std::string_view burstMark = "\n# burst ";
    const std::size_t line = script.find(burstMark);
    if (line == script.npos)
        return std::nullopt;
    std::istringstream words(script.substr(line + burstMark.size()));
    std::string fireSound;
    double period = 0;
    if (!(words >> fireSound >> period))
        throw std::runtime_error("\"# burst\" wants a sound and a period");
    return StatedBurst{fireSound, Milliseconds(period)};
}

Scene readScene(const std::filesystem::path& file) try {
    std::ifstream stream(file);
    const std::string script{std::istreambuf_iterator<char>(stream), {}};
    const std::size_t cut = script.find(mark);
    if (cut == script.npos)
        throw std::runtime_error("no line says \"# measure\"");

    const std::string setUp = script.substr(0, cut);
    const std::string blankLines(std::ranges::count(setUp, '\n'), '\n'); // so that failures name the right line
    return {.name = file.stem(),
            .setUp = setUp,
            .action = blankLines + script.substr(cut),
            .screen = screenAfter(setUp),
            .burst = burstStatedIn(script)};
} catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

} // namespace

std::vector<Scene> readScenes(const std::filesystem::path& folder) {
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    std::vector<Scene> scenes;
    for (const auto& file : files) {
        if (file.extension() == ".drive")
            scenes.push_back(readScene(file));
    }
    return scenes;
}

} // namespace armavox
