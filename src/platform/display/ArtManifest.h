#pragma once

#include "platform/display/Symbol.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

/// The JSON in which the baker hands symbols to the app, both ways, so that the two cannot drift apart.
namespace armavox::manifest {

inline constexpr std::string_view artFolder = "art"; ///< in the data folder; all other names are relative to it
inline constexpr std::string_view indexFile = "index.json";
inline constexpr std::string_view pictureFolder = "pictures";

/// The sheet on which each symbol is found.
using Index = std::map<std::string, std::string, std::less<>>;

std::string written(const Index& index);
Index readIndex(const std::string& json);

/// Of its levels' paths, only the file names are written.
std::string written(const Picture& picture);
Picture readPicture(const std::string& json, const std::filesystem::path& folder);

/// A sheet. A child whose symbol has a name is written as that name alone.
std::string written(const std::vector<const Symbol*>& symbols);

/// What reading a symbol needs of the library that it is to be part of.
struct Surroundings {
    std::filesystem::path pictureDir;
    std::function<const Symbol&(std::string_view name)> symbolNamed;
    std::function<const Symbol&(Symbol insides)> keep;
};

/// The symbols of one drawing.
class Sheet {
public:
    explicit Sheet(const std::string& json);
    ~Sheet();

    Symbol symbol(const std::string& name, const Surroundings& surroundings) const;
    std::vector<std::string> pictureFiles() const;

private:
    std::unique_ptr<const nlohmann::json> json_;
};

} // namespace armavox::manifest
