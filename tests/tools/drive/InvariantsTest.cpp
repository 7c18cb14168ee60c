#include "support/GunTest.h"
#include "weapons/common/gun/Firearm.h"

#include <gmock/gmock.h>

namespace armavox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Invariants = GunTest;

TEST_F(Invariants, EachFaultPlantedInAGunIsFoundAndNamed) {
    struct Fault {
        const char* found;
        void (*plant)(Firearm&);
    };
    constexpr Fault faults[] = {
        {"found -1", [](Firearm& gun) { gun.addRounds(-1 - gun.bulletCount()); }},
        {"found 10", [](Firearm& gun) { gun.addRounds(10 - gun.bulletCount()); }},
        {"in recoil", [](Firearm& gun) { gun.setRecoilOffset(-3); }},
        {"trigger pulled", [](Firearm& gun) { gun.trigger.pull(); }},
        {"bolt stranded", [](Firearm& gun) { gun.action.bolt.setX(gun.action.boltClosedX - 30); }},
        {"leftover bullet9mm",
         [](Firearm& gun) { gun.addEffect(gun.surroundings.art.symbol("bullet9mm"), Depth::top()); }},
        {"mc_hitbox_Trigger out of reach", [](Firearm& gun) { gun.trigger.hitBox.hide(); }},
        {"mc_hitbox_Reload out of reach", [](Firearm& gun) { gun.setChildrenTakeInput(false); }},
        {"torch on",
         [](Firearm& gun) {
             gun.host.torch().fl_makeFlashCall();
             gun.host.torch().turnOnFlash();
         }},
        {"sound playing", [](Firearm& gun) { gun.sound("Luger_Fire").play(1000); }},
    };
    run("launch");
    for (const Fault& fault : faults) {
        run("show weapon01\nwait 1.5\nrest");
        fault.plant(dynamic_cast<Firearm&>(clip("gun")));
        EXPECT_THAT([this] { driver().run("rest"); }, ThrowsMessage<ScriptError>(HasSubstr(fault.found)));
    }
}

} // namespace
} // namespace armavox
