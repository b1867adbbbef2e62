/*
 * Taps the two buttons of the cheat area in given sequences and counts how often a pattern of 1s
 * (left) and 2s (right) passes. Each pattern listens to the fixture's buttons and reports through
 * onPass, so the tests need no engine frames.
 */
#include "game_framework/cheats/ActionPattern.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"

using namespace OrvikCore::Game;

namespace {

class ActionPatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        Eng::SceneObject* areas = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/cheats/CheatRunArea"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use buttons
        // without checking it.
        ASSERT_NE(areas, nullptr);
        buttons = areas->GetComponent<DoubleButtons>();
        ASSERT_TRUE(buttons && buttons->btnLeft() && buttons->btnRight());
    }
    // "1121": a click on the left area for each 1, on the right one for each 2.
    void Tap(const std::string& taps) const {
        // Any character other than 1 counts as a right click.
        for (const char c : taps) (c == '1' ? buttons->btnLeft() : buttons->btnRight())->onClick.Invoke();
    }

    Eng::Engine engine;
    DoubleButtons* buttons = nullptr;
};

TEST_F(ActionPatternTest, TheWholePatternPassesAndAWrongTapStartsItOver) {
    struct Case {
        std::string taps;
        int passes;
    };
    // In "1212112" each early 2 comes where a 1 is due and resets the progress, so only the
    // closing 112 passes.
    const std::vector<Case> cases = {
        {"112", 1},   {"112112", 2},
        {"11", 0},    {"1112", 0},    // the third 1 is wrong; the wrong tap does not start a new attempt
        {"11112", 0}, {"111112", 1},  // wrong at the third, then a whole pattern
        {"2112", 1},  {"1212112", 1},
    };
    for (const Case& c : cases) {
        ActionPattern pattern(buttons, {1, 1, 2});
        int passes = 0;
        pattern.onPass.On([&] { ++passes; });
        Tap(c.taps);
        EXPECT_EQ(passes, c.passes) << c.taps;
    }
}

TEST_F(ActionPatternTest, ADisabledPatternIgnoresTapsAndEnablingTwiceListensOnce) {
    ActionPattern pattern(buttons, {1, 2});
    int passes = 0;
    pattern.onPass.On([&] { ++passes; });
    pattern.SetEnable(false);
    Tap("12");
    EXPECT_EQ(passes, 0);
    pattern.SetEnable(true);
    pattern.SetEnable(true);
    Tap("1");
    // Heard twice, the tap would advance to 1 and then fail against the expected 2, leaving the
    // index at 0.
    EXPECT_EQ(pattern.index(), 1) << "one tap counted once";
    Tap("2");
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(buttons->btnLeft()->onClick.listenerCount(), 1);
}

}  // namespace
