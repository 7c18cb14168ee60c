#pragma once

#include "weapons/common/panel/Accessory.h"

namespace armavox {

struct SlideIn {
    enum class Fixing { slides, screws };
    /// As the stage opens. A slide that goes nowhere still keeps its button busy.
    enum class Opening { slidesInPlace, rests };
    /// A part that comes and goes with the rest, but by a way of its own.
    struct Companion {
        std::string_view part;
        Point waitsAt;
    };

    std::vector<std::string_view> parts; ///< of the gun, placed where they are when fitted
    Point waitsAt = {600, 0};            ///< from there, while it is off
    std::vector<Companion> companions;
    Fixing fixing = Fixing::slides;
    Opening opening = Opening::slidesInPlace;
};

/// Slides onto the gun out of thin air, and off into it again.
class SlideInAccessory final : public Accessory {
public:
    SlideInAccessory(AccessoryPanel& panel, const AccessoryNames& names, const SlideIn& slideIn);

    bool animating() const override { return animating_; }
    void setUp() override;
    void toggleAgain() override;
    /// Moves its place on the gun, as a shorter barrel does a bipod's. A slide under way ends at the new place.
    void shiftSeat(Point offset);
    /// Changes where it waits while it is off, measured from its place on the gun.
    void waitAt(Point offset) { waitsAt_ = offset; }

private:
    struct Part {
        Clip* clip;
        Point seat;
        std::optional<Point> waitsAt; ///< a companion's
    };

    /// How far it has come, as an alpha: 0 is off, 1 on. The parts are placed from that.
    class Progress final : public Tweenable {
    public:
        explicit Progress(SlideInAccessory& owner) : owner_(owner) {}
        double get(Property) const override { return owner_.progress_; }
        void set(Property, double progress) override { owner_.place(progress); }

    private:
        SlideInAccessory& owner_;
    };

    void toggle() override;
    void stopActivity();
    void place(double progress);

    std::vector<Part> parts_;
    Point waitsAt_;
    SlideIn::Opening opening_;
    Point seatOffset_;
    Sound onSound_;
    Sound offSound_;
    Progress slide_{*this};
    double progress_ = 0;
    bool animating_ = false;
};

} // namespace armavox
