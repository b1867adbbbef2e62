/*
 * Drives a three-variant test built on AbTestController with remote numbers set by the tests and
 * with clicks on the cheat panel. The remote number goes through the config adapter into the
 * controller's Construct, which picks the variant and applies it through Process; later switches
 * come from the panel's buttons. The derived class writes down each hook call, so the tests can
 * check the order of calls as well as the final variant.
 */
#include "game_framework/abtest/AbTestController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"
#include "tests/game_framework/cheats/CheatPanelFixture.h"

using namespace OrvikCore::Game;

namespace {

// For ints the key and the default are ignored, so the controller gets the test's number whatever
// it asks for; the other types hand the default back.
struct RemoteVariant final : IRemoteConfigGetter {
    int value = 0;
    bool GetConfigValue(const std::string&, bool d) override { return d; }
    int GetConfigValue(const std::string&, int) override { return value; }
    float GetConfigValue(const std::string&, float d) override { return d; }
    std::string GetConfigValue(const std::string&, const std::string& d) override { return d; }
};

// A test of the player's speed with three variants; it records what the base asks of it.
class SpeedTest final : public AbTestController {
public:
    std::vector<std::string> calls;
    std::string gameKey() const override { return "abtest_speed"; }
    // The returned name ends up in the log line, as Fast in "Variant: Fast (2)". The index is not
    // checked here, so variant must already lie within the list.
    std::string Process() override {
        calls.push_back("Process " + std::to_string(variant));
        return variants.empty() ? "?" : variants[static_cast<std::size_t>(variant)];
    }
    void SetDefault() override { calls.push_back("SetDefault"); }
    void EnableAll() override { calls.push_back("EnableAll"); }
    std::vector<std::string> GetVariants() override { return {"Slow", "Normal", "Fast"}; }
};

class AbTestControllerTest : public CheatTest::CheatPanelFixture {
protected:
    void Construct(int remote) {
        getter.value = remote;
        adapt.Construct(&getter);
        test.remoteConfigsAdaptController = &adapt;
        test.cheatPanelGUI = panel.get();
        test.Construct();
    }
    RemoteVariant getter;
    // Declared before adapt, which is constructed from it: members are initialised in declaration
    // order.
    GameCoreSettings::RemoteConfigs remoteSettings{false, {{"abtest_speed", "speed_variant", false, ""}}};
    RemoteConfigsAdaptController adapt{remoteSettings};
    SpeedTest test;
};

TEST_F(AbTestControllerTest, TheRemoteVariantIsAppliedAndLogged) {
    Eng::LogCapture log;
    Construct(2);
    EXPECT_EQ(test.variant, 2);
    EXPECT_EQ(test.calls, std::vector<std::string>{"Process 2"});
    EXPECT_TRUE(log.Contains(Eng::LogType::Log, "<color=#FF427C>[ABTest] abtest_speed</color> Variant: Fast (2)"));
    EXPECT_EQ(panel->handlerCount(), 1);
}

TEST_F(AbTestControllerTest, ARemoteVariantOutsideTheListIsRefusedForTheDefault) {
    // With three variants the valid numbers are 0 to 2, so 3 is the first one past the end.
    for (const int remote : {3, -1, 1000}) {
        SpeedTest other;
        Eng::LogCapture log;
        getter.value = remote;
        adapt.Construct(&getter);
        other.remoteConfigsAdaptController = &adapt;
        other.Construct();
        EXPECT_EQ(other.variant, 0) << remote;
        EXPECT_EQ(other.calls, std::vector<std::string>{"Process 0"});
        EXPECT_EQ(log.Messages(Eng::LogType::Error),
                  std::vector<std::string>{"[ABTest] abtest_speed: the remote variant " + std::to_string(remote) +
                                           " is not one of the 3 variants; variant 0 is used."});
    }
}

TEST_F(AbTestControllerTest, ThePickerSwitchesVariantsButNotToTheSelectedOne) {
    Construct(1);
    gui.Frames(2);
    ASSERT_NE(Eng::Gui::FindControl("abtest_speed"), nullptr);
    ASSERT_NE(Eng::Gui::FindControl("Variant: Normal"), nullptr);
    // Drops the "Process 1" left by Construct, so that only what the clicks cause is compared.
    test.calls.clear();
    ASSERT_TRUE(gui.Click("Normal"));
    EXPECT_TRUE(test.calls.empty()) << "the selected variant again does nothing";
    ASSERT_TRUE(gui.Click("Fast"));
    // The old variant is undone before the new one is applied, and variant already holds 2 when
    // Process runs.
    EXPECT_EQ(test.calls, (std::vector<std::string>{"SetDefault", "Process 2"}));
    EXPECT_EQ(test.variant, 2);
    gui.Frames(1);
    EXPECT_NE(Eng::Gui::FindControl("Variant: Fast"), nullptr);
    test.calls.clear();
    ASSERT_TRUE(gui.Click("Enable All"));
    ASSERT_TRUE(gui.Click("Set Default"));
    EXPECT_EQ(test.calls, (std::vector<std::string>{"EnableAll", "SetDefault"}));
}

}  // namespace
