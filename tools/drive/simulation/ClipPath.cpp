#include "drive/simulation/ClipPath.h"

#include "platform/display/Clip.h"

#include <stdexcept>

namespace armavox {
namespace {

bool isGun(std::string_view name) {
    return name.starts_with("stage_");
}

bool isPanel(std::string_view name) {
    return name.starts_with("acc_") && name.ends_with("_Menu_All");
}

/// Like `Clip::find`, it looks through clips without a name.
Clip* childWhoseName(const Clip& parent, bool (*matches)(std::string_view)) {
    for (const auto& child : parent.children()) {
        if (matches(child->name()))
            return child.get();
        if (Clip* inside = child->name().empty() ? childWhoseName(*child, matches) : nullptr)
            return inside;
    }
    return nullptr;
}

Clip* firstStep(const Clip& root, std::string_view name) {
    if (name == "gun")
        return childWhoseName(root, isGun);
    if (name == "panel")
        return childWhoseName(root, isPanel);
    return root.find(name);
}

} // namespace

Clip* findClip(const Clip& root, std::string_view path) {
    const std::size_t dot = path.find('.');
    Clip* first = firstStep(root, path.substr(0, dot));
    return first && dot != path.npos ? first->find(path.substr(dot + 1)) : first;
}

Clip& clipAt(const Clip& root, std::string_view path) {
    if (Clip* clip = findClip(root, path))
        return *clip;
    const std::size_t dot = path.rfind('.');
    if (dot == path.npos)
        throw std::out_of_range("the screen has no " + std::string(path));
    return clipAt(root, path.substr(0, dot))[path.substr(dot + 1)];
}

} // namespace armavox
