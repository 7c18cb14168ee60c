#include "support/StandInShell.h"

#include "weapons/WeaponCatalogue.h"
#include "weapons/common/stage/StageBuilder.h"

namespace armavox {

class StandInShell::Stage final : public Clip {
public:
    Stage(StandInShell& shell, const CatalogueRow& weapon)
        : Clip(shell.runtime_.art.symbol(StageBuilder::stageSymbol)), scope_(shell.runtime_.scheduler),
          builder_(shell, *this, scope_, weapon.keys, weapon.builder()) {
        setName({}); // its controls are reached from the root by their own names
    }

    void close() {
        builder_.end();
        scope_.clear();
        remove();
    }

private:
    Scope scope_;
    StageBuilder builder_;
};

StandInShell::StandInShell(Runtime& runtime)
    : runtime_(runtime), surroundings_(runtime),
      store_(runtime.device.storeFolder(), storeName, [&runtime](auto line) { runtime.device.debug(line); }),
      torch_(runtime.device), screen_(&runtime.root.add(std::make_unique<Clip>())) {}

StandInShell::~StandInShell() {
    close();
    runtime_.root.settle();
}

void StandInShell::show(std::string_view label) {
    const CatalogueRow* weapon = WeaponCatalogue::find(label);
    if (!weapon && label != "home" && label != "weaponSelect" && label != "tutorials")
        throw std::invalid_argument("there is no screen " + std::string(label));
    close();
    label_ = label;
    runtime_.sounds.making(label_);
    if (weapon)
        screen_ = stage_ = &runtime_.root.add(std::make_unique<Stage>(*this, *weapon));
    else
        screen_ = &runtime_.root.add(std::make_unique<Clip>());
    runtime_.sounds.made();
}

void StandInShell::close() {
    if (stage_)
        std::exchange(stage_, nullptr)->close();
    else
        screen_->remove();
    Clip& upcoming = runtime_.upcoming; // what the stage readied for itself
    while (!upcoming.children().empty())
        upcoming.children().back()->remove();
    upcoming.settle();
    runtime_.upcomingChanged();
}

void StandInShell::Torch::fl_makeFlashCall() {
    device_.torch().initialise();
    claimed_ = true;
}

void StandInShell::Torch::fl_killFlashCall() {
    device_.torch().release();
    claimed_ = false;
}

void StandInShell::Torch::turnOnFlash() {
    if (claimed_)
        device_.torch().turnOn();
}

void StandInShell::Torch::turnOffFlash() {
    if (claimed_)
        device_.torch().turnOff();
}

} // namespace armavox
