#include "bake_art/viewer/Posing.h"

#include "bake_art/source/Notation.h"
#include "platform/display/Clip.h"

#include <cctype>
#include <cmath>
#include <map>
#include <ostream>

namespace armavox {
namespace {

const std::map<std::string_view, void (Clip::*)(double)> numberFields{
    {"x", &Clip::setX},         {"y", &Clip::setY},           {"rotation", &Clip::setRotation},
    {"scale", &Clip::setScale}, {"scaleX", &Clip::setScaleX}, {"scaleY", &Clip::setScaleY},
    {"alpha", &Clip::setAlpha},
};

void setField(Clip& clip, std::string_view field, std::string_view value) {
    if (numberFields.contains(field))
        (clip.*numberFields.at(field))(notation::number(value));
    else if (field == "visible")
        clip.setVisible(value == "true" || (value != "false" && notation::number(value) != 0));
    else if (field == "frame" && !value.empty() && std::isdigit(static_cast<unsigned char>(value.front())))
        clip.showFrame(notation::count(value));
    else if (field == "frame")
        clip.showFrame(value);
    else if (field == "text")
        clip.setText(value);
    else
        throw notation::BadValue("no field is called '" + std::string(field) + "'");
}

std::string rounded(double value) {
    return notation::written(std::round(value * 100) / 100);
}

void printPose(const Clip& clip, std::ostream& out) {
    const Rect box = clip.box();
    out << "  at " << rounded(clip.x()) << ' ' << rounded(clip.y());
    if (clip.rotation() != 0)
        out << "  rotation " << rounded(clip.rotation());
    if (clip.scaleX() != 1 || clip.scaleY() != 1)
        out << "  scale " << clip.scaleX() << ' ' << clip.scaleY();
    out << "  size " << rounded(clip.width()) << " x " << rounded(clip.height());
    out << "  box from " << rounded(box.x) << ' ' << rounded(box.y);
}

void printState(const Clip& clip, std::ostream& out) {
    if (clip.alpha() != 1)
        out << "  alpha " << rounded(clip.alpha());
    if (!clip.visible())
        out << "  hidden";
    if (clip.frames() > 1)
        out << "  frames " << clip.frames();
    for (const Symbol::Label& label : clip.symbol().labels)
        out << ' ' << label.frame << ':' << label.name;
}

} // namespace

void applySetting(Clip& top, std::string_view setting) {
    const auto [target, value] = notation::splitAt(setting, '=');
    const std::size_t dot = target.rfind('.');
    if (dot == target.npos)
        setField(top, target, value);
    else
        setField(top[target.substr(0, dot)], target.substr(dot + 1), value);
}

void printTree(const Clip& clip, std::ostream& out, int depth) {
    const bool isNamed = !clip.name().empty();
    if (isNamed) {
        out << std::string(2 * depth, ' ') << clip.name();
        printPose(clip, out);
        printState(clip, out);
        out << '\n';
    }
    for (const auto& child : clip.children())
        printTree(*child, out, depth + (isNamed ? 1 : 0));
}

} // namespace armavox
