#include "platform/display/Clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace armavox {

std::string_view Clip::label() const {
    const auto next = std::ranges::upper_bound(symbol_.labels, frame_, {}, &Symbol::Label::frame);
    return next == symbol_.labels.begin() ? std::string_view{} : std::prev(next)->name;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(symbol_.labels, label, &Symbol::Label::name);
    if (found == symbol_.labels.end())
        throw std::out_of_range(path() + " has no frame labelled " + std::string(label));
    return found->frame;
}

void Clip::showFrame(int frame) {
    playing_ = false;
    enterFrame(std::clamp(frame, 1, frames()));
}

void Clip::playFrom(int frame) {
    playing_ = frameIsFresh_ = true;
    enterFrame(std::clamp(frame, 1, frames()));
}

void Clip::enterFrame(int frame) {
    if (std::exchange(frame_, frame) == frame)
        return;
    for (const auto& child : children_) {
        if (child->placed_ && !child->placed_->posedOn.empty())
            child->pose_ = child->placed_->posedOn[frame - 1];
    }
    frameShown(frame);
}

void Clip::tick() {
    std::vector<Clip*> playing; // gathered first, because a frame's listeners may change the tree
    collectPlaying(playing);
    for (Clip* clip : playing)
        clip->step();
}

void Clip::collectPlaying(std::vector<Clip*>& playing) {
    for (const auto& child : children_)
        child->collectPlaying(playing);
    if (!std::exchange(frameIsFresh_, false) && playing_)
        playing.push_back(this);
}

void Clip::step() {
    if (!playing_)
        return;
    const int next = frame_ % frames() + 1;
    playing_ = std::ranges::find(symbol_.stops, next) == symbol_.stops.end();
    enterFrame(next);
}

bool Clip::onFrame() const {
    return !parent_ || !placed_ || placed_->shownOn.empty() || placed_->shownOn[parent_->frame_ - 1];
}

void Clip::whenReaching(std::string_view label, const Scope& owner, Action action) {
    frameShown.listen(owner, [wanted = frameOf(label), action = std::move(action)](int frame) {
        if (frame == wanted)
            action();
    });
}

} // namespace armavox
