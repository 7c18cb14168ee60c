#include "Scene.h"

#include <fstream>
#include <set>
#include <sstream>

namespace armavox {
namespace {

/// A stage is also seen at its other zoom.
constexpr std::string_view zoom = "\nkey search\nwait 1\n";

/// The end of the first line that begins so, or `npos`.
std::size_t endOfLine(const std::string& script, const std::string& beginning) {
    const std::size_t line = script.find('\n' + beginning);
    return line == script.npos ? line : script.find('\n', line + 1);
}

std::size_t endOfSetUp(const std::string& script) {
    for (const char* beginning : {"# measure", "show ", "start"})
        if (const std::size_t end = endOfLine(script, beginning); end != script.npos)
            return end;
    throw std::runtime_error("no line says \"# measure\"");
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
    const std::size_t cut = endOfSetUp(script);
    const std::string setUp = script.substr(0, cut);
    const bool onStage = setUp.find("\nshow weapon") != setUp.npos;
    const std::string blankLines(std::ranges::count(setUp, '\n'), '\n'); // so that failures name the right line
    return {.name = file.stem(),
            .setUp = setUp,
            .action = blankLines + script.substr(cut) + std::string(onStage ? zoom : ""),
            .onStage = onStage,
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
