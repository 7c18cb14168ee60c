#include "platform/linux/LedTorch.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace armavox {
namespace {

class LedTorchTest : public testing::Test {
protected:
    void addLed(const std::string& name, std::string_view brightness = "0") {
        sysfs.write("class/leds/" + name + "/brightness", brightness);
        sysfs.write("class/leds/" + name + "/max_brightness", "200\n");
    }
    std::string brightnessOf(const std::string& name) { return sysfs.read("class/leds/" + name + "/brightness"); }

    ScratchFolder sysfs;
};

TEST_F(LedTorchTest, OnlyATorchOrFlashThatCanBeSwitchedCounts) {
    EXPECT_FALSE(LedTorch(sysfs.path()).exists());
    addLed("input3::capslock");
    sysfs.write("class/leds/broken:torch/max_brightness", "1");
    LedTorch none(sysfs.path());
    none.initialise();
    EXPECT_FALSE(none.exists());
    EXPECT_THROW(none.turnOn(), std::runtime_error);

    addLed("white:flash");
    EXPECT_TRUE(LedTorch(sysfs.path()).exists());
}

TEST_F(LedTorchTest, ItShinesOnlyWhileTheCameraIsClaimed) {
    addLed("white:flash");
    addLed("white:torch");
    LedTorch torch(sysfs.path());
    torch.initialise();
    torch.turnOn();
    EXPECT_EQ(brightnessOf("white:torch"), "200");
    torch.turnOff();
    EXPECT_EQ(brightnessOf("white:torch"), "0");

    torch.turnOn();
    torch.release();
    EXPECT_THROW(torch.turnOn(), std::runtime_error);
    EXPECT_EQ(brightnessOf("white:torch"), "0");
}

TEST_F(LedTorchTest, ExitingPutsOutItsOwnLightButNotAnotherApps) {
    addLed("white:torch", "50");
    LedTorch(sysfs.path()).release();
    EXPECT_EQ(brightnessOf("white:torch"), "50");
    {
        LedTorch torch(sysfs.path());
        torch.initialise();
        torch.turnOn();
    }
    EXPECT_EQ(brightnessOf("white:torch"), "0");
}

TEST_F(LedTorchTest, AnLedThatVanishesIsAFailureButNoCrash) {
    addLed("white:torch");
    LedTorch torch(sysfs.path());
    torch.initialise();
    torch.turnOn();
    std::filesystem::remove_all(sysfs.path() / "class");
    EXPECT_THROW(torch.turnOff(), std::runtime_error);
}

} // namespace
} // namespace armavox
