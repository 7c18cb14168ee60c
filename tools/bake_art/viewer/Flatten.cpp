#include "bake_art/viewer/Flatten.h"

#include "bake_art/source/Markup.h"
#include "bake_art/source/SvgWriter.h"
#include "bake_art/symbols/Frames.h"
#include "bake_art/symbols/Shapes.h"
#include "bake_art/viewer/Workbench.h"

#include <sstream>

namespace armavox {
namespace {

/// Where in the flat document, and in which clip, the next element goes.
struct Spot {
    SvgWriter& writer;
    pugi::xml_node into;
    Transform toClip;
    int frames = 1;
};

int framesOf(const Element& clip) {
    return clip.read("data-frames", notation::count).value_or(1);
}

bool isSeenAtFirst(const Element& element, int frames) {
    const std::vector<bool> shownOn = readShownOn(element, frames, {});
    const Role role = roleOf(element);
    return !isDefinition(element) && role != Role::hitBox && role != Role::mask && !element.has("data-hidden") &&
           element.text("display") != "none" && (shownOn.empty() || shownOn.front());
}

class Flattener {
public:
    explicit Flattener(const Workbench& workbench) : workbench_(workbench) {}

    std::string flatten() && {
        const Drawing& drawing = workbench_.drawing();
        pugi::xml_node root = writerFor(drawing).open(drawing.root(), document_);
        root.set_name("svg");
        addChildren(drawing.root(), {writerFor(drawing), root});
        for (auto& [source, writer] : writers_)
            writer.addDefinitions(root);
        std::ostringstream text;
        document_.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    void addChildren(const Element& group, const Spot& spot) {
        for (const Element& child : group.children()) {
            if (!isSeenAtFirst(child, spot.frames))
                continue;
            const Transform toClip = spot.toClip * readTransform(child);
            if (roleOf(child) == Role::drawing)
                addContents(child, {spot.writer, spot.into, toClip, spot.frames});
            else if (roleOf(child) == Role::symbol)
                addContents(child, {spot.writer, spot.into, {}, framesOf(child)});
            else
                addClip(child, spot);
        }
    }

    void addContents(const Element& element, const Spot& spot) {
        if (element.tag() == "g")
            addChildren(element, {spot.writer, spot.writer.open(element, spot.into), spot.toClip, spot.frames});
        else
            spot.writer.copy(element, spot.into);
    }

    void addClip(const Element& clip, const Spot& spot) {
        const Transform toParent = spot.toClip * readTransform(clip);
        const Pose rest = readRestPose(clip, toParent);
        const std::vector<Pose> keyed = readKeyedPoses(clip, spot.frames, rest);
        const Pose first = keyed.empty() ? rest : keyed.front();
        pugi::xml_node posed = appendGroup(spot.into, spot.toClip.inverse() * first.transform());
        posed.append_attribute("opacity") = first.alpha;

        const Transform unposed = rest.transform().inverse();
        if (roleOf(clip) == Role::instance)
            addInstance(clip, posed);
        else
            addContents(clip,
                        {spot.writer, appendGroup(posed, unposed * spot.toClip), unposed * toParent, framesOf(clip)});
    }

    void addInstance(const Element& instance, pugi::xml_node into) {
        if (const SymbolSource* source = workbench_.sourceOf(instance)) {
            SvgWriter& writer = writerFor(source->drawing);
            addChildren(source->element,
                        {writer, writer.openSymbol(source->element, into), {}, framesOf(source->element)});
        }
    }

    SvgWriter& writerFor(const Drawing& drawing) {
        return writers_.try_emplace(&drawing, drawing, "d" + std::to_string(writers_.size()) + "-").first->second;
    }

    const Workbench& workbench_;
    pugi::xml_document document_;
    std::map<const Drawing*, SvgWriter> writers_;
};

} // namespace

std::string flattened(const Workbench& workbench) {
    return Flattener(workbench).flatten();
}

} // namespace armavox
