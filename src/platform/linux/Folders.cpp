#include "platform/linux/Folders.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace armavox {
namespace {

using Path = std::filesystem::path;

/// A relative path counts as not set: it would move with the working folder.
std::optional<Path> pathInEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && Path(value).is_absolute() ? std::optional<Path>(value) : std::nullopt;
}

Path homeFolder() {
    if (const auto home = pathInEnvironment("HOME"))
        return *home;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : "/";
}

} // namespace

Path userDataFolder() {
    return pathInEnvironment("XDG_DATA_HOME").value_or(homeFolder() / ".local/share") / "armavox";
}

Path runningProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

Path bakedDataFolder(const Path& program) {
    const Path built = program.parent_path() / "data";
    const Path installed = program.parent_path().parent_path() / "share/armavox";
    for (const Path& folder : {built, installed})
        if (is_directory(folder))
            return folder;
    throw std::runtime_error("no baked pictures and sounds in " + built.string() + " or " + installed.string());
}

} // namespace armavox
