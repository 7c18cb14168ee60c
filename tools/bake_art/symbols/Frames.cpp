#include "bake_art/symbols/Frames.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace armavox {
namespace {

using notation::BadValue;

int frameNumber(std::string_view text, int frames) {
    const int frame = notation::count(text);
    if (frame > frames)
        throw BadValue("frame " + std::to_string(frame) + " is beyond the last, " + std::to_string(frames));
    return frame;
}

std::vector<Symbol::Label> labels(std::string_view text, int frames) {
    std::vector<Symbol::Label> found;
    for (const std::string_view entry : notation::split(text)) {
        const auto [frame, name] = notation::splitAt(entry, ':');
        if (name.empty())
            throw BadValue("a label needs a name");
        found.push_back({frameNumber(frame, frames), std::string(name)});
    }
    std::ranges::stable_sort(found, {}, &Symbol::Label::frame);
    return found;
}

/// "2-5 7" is 2, 3, 4, 5 and 7.
std::vector<int> frameList(std::string_view text, int frames) {
    std::vector<int> found;
    for (const std::string_view entry : notation::split(text)) {
        const auto [from, to] = entry.find('-') == entry.npos ? std::pair(entry, entry) : notation::splitAt(entry, '-');
        const int first = frameNumber(from, frames);
        const int last = frameNumber(to, frames);
        if (last < first)
            throw BadValue("'" + std::string(entry) + "' runs backwards");
        for (int frame = first; frame <= last; ++frame)
            found.push_back(frame);
    }
    return found;
}

/// The keyed values of one property, by frame.
using Track = std::map<int, double>;

double valueOn(const Track& track, int frame) {
    const auto next = track.upper_bound(frame);
    if (next == track.begin())
        return next->second;
    const auto [since, value] = *std::prev(next);
    if (next == track.end())
        return value;
    return std::lerp(value, next->second, double(frame - since) / (next->first - since));
}

struct KeyWord {
    std::string_view word;
    double Pose::*property;
    bool fromRest = false;
};

constexpr KeyWord keyWords[] = {
    {"x", &Pose::x},          {"dx", &Pose::x, true},        {"y", &Pose::y},           {"dy", &Pose::y, true},
    {"scale", &Pose::scaleX}, {"scale", &Pose::scaleY},      {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY},
    {"alpha", &Pose::alpha},  {"rotation", &Pose::rotation},
};

struct Key {
    int frame;
    std::string_view word;
    double value;
};

std::vector<Key> keys(std::string_view text, int frames) {
    std::vector<Key> found;
    for (const std::string_view entry : notation::split(text, ";")) {
        const auto [frameText, settings] = notation::splitAt(entry, ':');
        const int frame = frameNumber(frameText, frames);
        for (const std::string_view setting : notation::split(settings)) {
            const auto [word, value] = notation::splitAt(setting, '=');
            if (std::ranges::count(keyWords, word, &KeyWord::word) == 0)
                throw BadValue("a key cannot set '" + std::string(word) + "'");
            found.push_back({frame, word, notation::number(value)});
        }
    }
    return found;
}

Track trackOf(double Pose::*property, const std::vector<Key>& keys, const Pose& rest) {
    Track track;
    for (const Key& key : keys)
        for (const KeyWord& meaning : keyWords)
            if (meaning.word == key.word && meaning.property == property)
                track[key.frame] = key.value + (meaning.fromRest ? rest.*property : 0);
    return track;
}

std::vector<Pose> poses(const std::vector<Key>& keys, int frames, const Pose& rest) {
    std::vector<Pose> posedOn(frames, rest);
    for (const auto property : {&Pose::x, &Pose::y, &Pose::rotation, &Pose::scaleX, &Pose::scaleY, &Pose::alpha})
        if (const Track track = trackOf(property, keys, rest); !track.empty())
            for (int frame = 1; frame <= frames; ++frame)
                posedOn[frame - 1].*property = valueOn(track, frame);
    return posedOn;
}

/// Reads a list that speaks of frames; an absent one is empty.
template <class Parse>
auto readList(const Element& element, const char* attribute, Parse parse, int frames) {
    const auto list = element.read(attribute, [&](std::string_view text) { return parse(text, frames); });
    return list.value_or(parse("", frames));
}

} // namespace

void readFrames(const Element& element, Symbol& symbol) {
    symbol.frames = element.read("data-frames", notation::count).value_or(1);
    symbol.labels = readList(element, "data-labels", labels, symbol.frames);
    symbol.stops = readList(element, "data-stops", frameList, symbol.frames);
    symbol.plays = element.has("data-plays");
}

std::vector<bool> readShownOn(const Element& element, int frames, std::vector<bool> shownOn) {
    if (!element.has("data-show"))
        return shownOn;
    std::vector<bool> narrowed(frames);
    for (const int frame : readList(element, "data-show", frameList, frames))
        narrowed[frame - 1] = shownOn.empty() || shownOn[frame - 1];
    return narrowed;
}

std::vector<Pose> readKeyedPoses(const Element& element, int frames, const Pose& rest) {
    const auto parse = [&](std::string_view text) { return poses(keys(text, frames), frames, rest); };
    return element.read("data-keys", parse).value_or(std::vector<Pose>{});
}

} // namespace armavox
