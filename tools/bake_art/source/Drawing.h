#pragma once

#include "bake_art/source/SvgFile.h"

#include <deque>
#include <map>

namespace armavox {

/// One SVG file, checked, with the shared materials that are in its scope.
class Drawing {
public:
    Drawing(const std::filesystem::path& file, const std::filesystem::path& artDir);

    Element root() const { return files_.front().root(); }
    /// In the file's order.
    std::vector<Element> symbols() const;
    const std::vector<Element>& styleSheets() const { return styleSheets_; }
    /// All that these elements refer to by id, directly or through one another.
    std::map<std::string, Element> definitionsUsedBy(std::vector<Element> users) const;

private:
    void take(const std::filesystem::path& file);

    std::deque<SvgFile> files_; ///< its own first, then the materials from the nearest outwards
    std::map<std::string, Element> byId_;
    std::vector<Element> styleSheets_;
};

} // namespace armavox
