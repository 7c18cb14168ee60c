#pragma once

#include "support/AppTest.h"

namespace armavox {

class SelectionTest : public AppTest {
protected:
    /// Launches the app and waits until the selection screen's intro is over and its hints are on show.
    void enter() { run("launch \n show weaponSelect \n wait 1.6"); }
    int page() { return clip("selectionWeaponImgAll").frame(); }
};

} // namespace armavox
