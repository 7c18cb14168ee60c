#include "bake_art/source/Catalogue.h"

#include "bake_art/source/Markup.h"

#include <algorithm>

namespace armavox {
namespace fs = std::filesystem;
namespace {

std::vector<Element> instancesIn(const Element& symbol) {
    std::vector<Element> found = symbol.subtree();
    std::erase_if(found, [](const Element& element) { return roleOf(element) != Role::instance; });
    return found;
}

} // namespace

const Drawing& Catalogue::add(const fs::path& file) {
    const Drawing& drawing = drawings_.emplace_back(file, artDir_);
    for (const Element& symbol : drawing.symbols()) {
        const auto [entry, isNew] = symbols_.emplace(nameOf(symbol), SymbolSource{drawing, symbol});
        if (!isNew)
            symbol.fail("the name is taken by " + entry->second.element.place());
    }
    return drawing;
}

const SymbolSource* Catalogue::find(const std::string& name) const {
    const auto found = symbols_.find(name);
    return found == symbols_.end() ? nullptr : &found->second;
}

void Catalogue::checkInstances() const {
    for (const auto& [name, source] : symbols_) {
        for (const Element& instance : instancesIn(source.element))
            if (!find(instance.text("data-instance")))
                instance.fail("no symbol is called '" + instance.text("data-instance") + "'");
        checkForCycles(source.element);
    }
}

void Catalogue::checkForCycles(const Element& symbol, std::vector<std::string> holders) const {
    holders.push_back(nameOf(symbol));
    for (const Element& instance : instancesIn(symbol)) {
        const std::string placed = instance.text("data-instance");
        if (std::ranges::count(holders, placed) > 0)
            instance.fail("'" + placed + "' would hold itself");
        if (const SymbolSource* source = find(placed))
            checkForCycles(source->element, holders);
    }
}

std::vector<fs::path> drawingsBelow(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::path& file : fs::recursive_directory_iterator(folder))
        if (file.extension() == ".svg")
            found.push_back(file);
    std::ranges::sort(found);
    return found;
}

} // namespace armavox
