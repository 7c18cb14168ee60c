#include "bake_art/source/Drawing.h"

#include "bake_art/source/Markup.h"

#include <algorithm>

namespace armavox {
namespace fs = std::filesystem;
namespace {

/// Nearest first. A sketch kept outside the art folder has its neighbours' materials and the common ones.
std::vector<fs::path> materialsFor(const fs::path& file, const fs::path& artDir) {
    const fs::path top = fs::weakly_canonical(artDir);
    std::vector<fs::path> found;
    for (fs::path folder = fs::canonical(file).parent_path(); folder != top && folder.has_relative_path();
         folder = folder.parent_path())
        found.push_back(folder / "materials.svg");
    found.push_back(top / "materials.svg");
    std::erase_if(found, [&](const fs::path& path) { return !fs::exists(path) || fs::equivalent(path, file); });
    return found;
}

void addUrls(std::string_view text, std::vector<std::string>& urls) {
    constexpr std::string_view opening = "url(";
    for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        const auto words = notation::split(text.substr(0, text.find(')')), "'\"");
        urls.emplace_back(words.empty() ? "" : words.front());
    }
}

std::vector<std::string> urlsIn(const Element& element) {
    std::vector<std::string> urls;
    for (const pugi::xml_attribute attribute : element.node().attributes()) {
        if (std::string_view(attribute.name()).ends_with("href"))
            urls.emplace_back(attribute.value());
        addUrls(attribute.value(), urls);
    }
    if (element.tag() == "style")
        for (const pugi::xml_node rules : element.node().children())
            addUrls(rules.value(), urls);
    return urls;
}

} // namespace

Drawing::Drawing(const fs::path& file, const fs::path& artDir) {
    take(file);
    for (const fs::path& materials : materialsFor(file, artDir))
        take(materials);

    const std::vector<Element> elements = root().subtree();
    for (const Element& element : elements)
        checkMarkup(element);
    definitionsUsedBy(elements); // An unknown id is a fault even where no picture needs it.
}

void Drawing::take(const fs::path& file) {
    for (const Element& element : files_.emplace_back(file).root().subtree()) {
        if (element.has("id"))
            byId_.emplace(element.text("id"), element);
        if (element.tag() == "style")
            styleSheets_.insert(styleSheets_.begin(), element);
    }
}

std::vector<Element> Drawing::symbols() const {
    std::vector<Element> found = root().subtree();
    std::erase_if(found, [](const Element& element) { return roleOf(element) != Role::symbol; });
    return found;
}

std::map<std::string, Element> Drawing::definitionsUsedBy(std::vector<Element> users) const {
    std::map<std::string, Element> used;
    for (std::size_t next = 0; next < users.size(); ++next) {
        const Element user = users[next];
        for (const std::string& url : urlsIn(user)) {
            const auto definition = url.starts_with('#') ? byId_.find(url.substr(1)) : byId_.end();
            if (definition == byId_.end())
                user.fail("nothing in scope is called '" + url + "'");
            if (used.insert(*definition).second)
                std::ranges::copy(definition->second.subtree(), std::back_inserter(users));
        }
    }
    return used;
}

} // namespace armavox
