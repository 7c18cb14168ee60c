#pragma once

#include "widgets/Choices.h"

#include <span>

namespace armavox {

class AppRoot;

/// The page of the home settings menu. Its radios turn the screen at once; its boxes are orders, not states, which are
/// carried out on saving. Making it applies the stored orientation.
class HomeOptions {
public:
    HomeOptions(AppRoot& app, Clip& page, Scope& owner);

    void save();
    /// Goes back to the stored orientation and unticks every box.
    void revert();

private:
    struct Orders {
        bool resetAll = false;
        bool resetWarnings = false;
        bool flashOn = false;
        bool flashOff = false;
        bool flickerOn = false;
        bool smokeOn = false;
        bool smokeOff = false;
    };
    struct Box;

    static std::span<const Box> boxes();
    void press(const Box& box);
    void tick(const Box& box);
    void untick(const Box& box);
    void showOrders();
    void turnTo(Orientation orientation);

    AppRoot& app_;
    Clip& page_;
    OrientationRadios radios_;
    std::optional<Orientation> rotate180_; ///< nothing while the store names no orientation and none is chosen
    Orders orders_;
};

} // namespace armavox
