#include "weapons/common/stage/StageBuilder.h"

#include <algorithm>
#include <sstream>

namespace armavox {
namespace {

constexpr Duration placementTime = 200ms;
constexpr int unlimitedRounds = 100000;

// The stage's children, from the bottom; its controls lie above them.
enum Layer : std::size_t { backgroundLayer, gunLayer, panelLayer };

/// Takes the children off one at a time, saying so for each.
void removeChildren(Device& device, const Clip& parent, std::string_view line) {
    while (!parent.children().empty()) {
        parent.children().back()->remove();
        device.debug(line);
    }
}

std::string spelled(double number) {
    return (std::ostringstream{} << number).str();
}

} // namespace

StageBuilder::StageBuilder(WeaponHost& host, Clip& stage, Scope& owner, const StageKeys& keys,
                           StageDescription description)
    : host_(host), surroundings_(host.surroundings()), stage_(stage), keys_(keys), description_(std::move(description)),
      scope_(owner.inner()), placing_(owner.inner()), zoom_(description_.opens), gun_(addGun()),
      warningSymbols_(stage["warningSymbols"]), lockOutOverlay_(stage["lockOutOverlay"]),
      lights_(warningSymbols_, surroundings_.art, description_.lights),
      controls_(stage, addPanel(), host, keys, scope_),
      reach_(gun_, warningSymbols_, controls_.gear.width(),
             {StagePlacement::byDefault(description_, Zoom::in), StagePlacement::byDefault(description_, Zoom::out)}),
      menu_(stage["settings_Menu_All"], scope_, settings_,
            {keys.offered, description_.labels, description_.performanceNote, host.torch().cameraFlashIsSupported()}),
      editor_(gun_, warningSymbols_, menu_.clip, reach_, scope_) {
    loadSharedObjects();
    expectBothZooms();
    UpdateSizeAndLocation();
    UpdateCheckboxes();
    wireButtons();
    wireKeys();
    scope_.after(placementTime, [this] {
        unloadMagOnStart();
        open_ = true;
        readyEffects();
    });
    surroundings_.everyFrame.listen(scope_, [this] { lights_.fl_warningSymbols(gun_); });
}

void StageBuilder::end() {
    Device& device = surroundings_.device;
    if (description_.panel)
        removeChildren(device, stage_[description_.panel->name], "removing all accys children");
    device.debug("killing all event monitors" + std::string(60, '!'));
    gun_.killAllEventMonitors();
    removeChildren(device, gun_, "removing all children");
    gun_.remove();
    removeChildren(device, stage_, "removing everything on stage");

    if (host_.torch().cameraAccessNeeded())
        host_.torch().fl_killFlashCall();
}

StageGun& StageBuilder::addGun() {
    Clip& background = stage_.add(surroundings_.art.symbol(backgroundSymbol));
    background.setIndex(backgroundLayer);
    background.setInput(false);

    StageGun& gun = stage_.add(description_.makeGun(host_));
    gun.setName(std::string(description_.gunName));
    gun.setIndex(gunLayer);
    gun.magazineSize = description_.capacity;
    return gun;
}

Clip* StageBuilder::addPanel() {
    if (!description_.panel)
        return nullptr;
    Clip& panel = stage_.add(std::make_unique<AccessoryPanel>(gun_, *description_.panel));
    panel.setIndex(panelLayer);
    return &panel;
}

void StageBuilder::wireButtons() {
    controls_.gear.on(Touch::tap, scope_, [this] { menu_.clip.alpha() == 1 ? cancelOptions() : activateMenu(); });
    controls_.zoomIn.on(Touch::begin, scope_, [this] { zoomTo(Zoom::in); });
    controls_.zoomOut.on(Touch::begin, scope_, [this] { zoomTo(Zoom::out); });

    menu_.switched.listen(scope_, [this] { UpdateCheckboxes(); });
    menu_.clip["settings_btn_Save"].on(Touch::tap, scope_, [this] { saveOptions(); });
    menu_.clip["settings_btn_Cancel"].on(Touch::tap, scope_, [this] { cancelOptions(); });
    menu_.clip["settings_btn_Back"].on(Touch::tap, scope_, [this] { host_.leaveStage(); });
}

void StageBuilder::wireKeys() {
    surroundings_.keyDown.listen(scope_, [this](KeyEvent& event) {
        event.consumed = true;
        if (!menuIsActive_)
            onKeyDown(event.key);
    });
    surroundings_.keyUp.listen(scope_, [this](const KeyEvent& event) {
        surroundings_.device.debug("running key UP event");
        if (event.key != Key::back)
            menuIsActive_ = false;
    });
    surroundings_.deactivated.listen(scope_, [this] { menuIsActive_ = false; }); // its release will never come
}

void StageBuilder::onKeyDown(Key key) {
    const bool menuShows = menu_.clip.visible();
    if (key == Key::back && menuShows) {
        host_.leaveStage();
    } else if (key == Key::menu) {
        surroundings_.device.debug("menu is hit");
        surroundings_.device.debug("settingsMenu.alpha = " + spelled(menu_.clip.alpha()));
        menuIsActive_ = true;
        menuShows ? cancelOptions() : activateMenu();
    } else if (key == Key::search && !menuShows) {
        surroundings_.device.debug("search is hit");
        menuIsActive_ = true;
        zoomTo(otherThan(zoom_));
    }
}

void StageBuilder::unloadMagOnStart() {
    gun_.unloadMagOnStart();
    if (gun_.magazineIsAnimating()) {
        gun_.options.autoReload = false;
        scope_.after(1s, [this] { UpdateCheckboxes(); });
    }
}

void StageBuilder::loadSharedObjects() {
    settings_ = StageSettings::read(host_.store(), keys_);
    placement_ = StagePlacement::read(host_, keys_, description_);
    controls_.loadPanelChoice();
}

void StageBuilder::saveOptions() {
    StagePlacement::Level& level = placement_.at(zoom_);
    level.xFor(settings_.leftyFlip) = gun_.stageGunX();
    level.y = gun_.y();
    level.width = gun_.width();
    level.height = gun_.height();
    placement_.warningSymbol = warningSymbols_.position();

    SettingsStore& store = host_.store();
    settings_.write(store, keys_);
    placement_.write(store, keys_, zoom_);
    store.flush();
    deactivateMenu();
}

void StageBuilder::cancelOptions() {
    loadSharedObjects();
    UpdateCheckboxes();
    deactivateMenu();
    UpdateSizeAndLocation();
}

void StageBuilder::activateMenu() {
    surroundings_.device.debug("should activate menu");
    menu_.open();
    host_.bannerVisibilityOff();
    controls_.slideAway();
    editor_.begin(zoom_);
}

void StageBuilder::deactivateMenu() {
    surroundings_.device.debug("should deactivate menu");
    menu_.close();
    host_.bannerVisibilityOn();
    controls_.slideBack();
    editor_.end();
}

void StageBuilder::UpdateCheckboxes() {
    menu_.update();
    warningSymbols_.setVisible(settings_.showHints);
    controls_.layOut(settings_.leftyFlip, settings_.dimGear);
    applyHandedness();
    surroundings_.device.setOrientation(settings_.rotate180);

    settings_.applyTo(gun_.options, keys_);
    applyCapacity();
    applyTorch();
    gun_.optionsApplied();
}

void StageBuilder::applyHandedness() {
    gun_.setMirrored(settings_.leftyFlip);
    gun_.set(Property::x, placed().xFor(settings_.leftyFlip));
    for (const std::string_view part : description_.mirroredBack)
        gun_[part].setMirrored(settings_.leftyFlip);
    warningSymbols_.set(Property::x, lightsXForHand(warningSymbols_.x()));
}

/// Lights that the user has dragged elsewhere stay where they are.
double StageBuilder::lightsXForHand(double x) const {
    const double rightHanded = description_.lightsX;
    const double leftHanded = description_.leftHandedLightsX.value_or(rightHanded);
    if (x != rightHanded && x != leftHanded)
        return x;
    return settings_.leftyFlip ? leftHanded : rightHanded;
}

void StageBuilder::applyCapacity() {
    if (gun_.magazineSize == 0)
        return;
    const bool unlimited = gun_.options.unlimitedAmmo;
    gun_.options.magazineCapacity = unlimited ? unlimitedRounds : gun_.magazineSize;
    const bool overfull = gun_.bulletCount() > std::max(description_.capacity, description_.largestCapacity);
    if (gun_.isLoaded() && (unlimited || overfull))
        gun_.refillToCapacity();
}

void StageBuilder::applyTorch() {
    WeaponTorch& torch = host_.torch();
    if (!torch.cameraFlashIsSupported())
        return;
    if (gun_.options.enableCameraFlash)
        torch.fl_makeFlashCall();
    else
        torch.fl_killFlashCall();
}

/// So that the gun finds its pictures ready at the size and place it shrinks into as the stage opens, however the stage
/// was come to, and a turn of the zoom at those it turns to.
void StageBuilder::expectBothZooms() {
    for (const Zoom zoom : {zoom_, otherThan(zoom_)})
        placedAt(zoom).stand(surroundings_.upcoming.add(gun_.symbol()), settings_.leftyFlip, description_);
    surroundings_.upcomingChanged();
}

/// At the zoom on show, and once the stage is open and what it opens with is ready, at the other, to which the user may
/// turn at any time.
void StageBuilder::readyEffects() {
    const StagePlacement::Level shown = placed();
    gun_.readyEffectsAt(shown.width, shown.height);
    if (!open_)
        return;
    const StagePlacement::Level other = placedAt(otherThan(zoom_));
    gun_.readyEffectsAlsoAt(other.width, other.height);
}

void StageBuilder::zoomTo(Zoom zoom) {
    zoom_ = zoom;
    UpdateSizeAndLocation();
    controls_.slideInZoom(zoom);
}

StagePlacement::Level StageBuilder::placed() const {
    return placedAt(zoom_);
}

StagePlacement::Level StageBuilder::placedAt(Zoom zoom) const {
    return reach_.within(zoom, placement_.at(zoom), settings_.leftyFlip, StagePlacement::byDefault(description_, zoom));
}

void StageBuilder::UpdateSizeAndLocation() {
    const StagePlacement::Level level = placed();
    const Point lightsAt =
        reach_.lightsRange().clamp({lightsXForHand(placement_.warningSymbol.x), placement_.warningSymbol.y});
    controls_.showZoom(zoom_);
    lockOutOverlay_.show();

    readyEffects();
    placing_.clear();
    placing_.tween(gun_, placementTime,
                   {.x = level.xFor(settings_.leftyFlip), .y = level.y, .width = level.width, .height = level.height});
    placing_.tween(warningSymbols_, placementTime, {.x = lightsAt.x, .y = lightsAt.y});
    placing_.after(placementTime, [this] {
        lockOutOverlay_.hide();
        UpdateCheckboxes();
    });
}

} // namespace armavox
