/*
 * Works the cheat panel through simulated input and checks the outcome on the money model, the
 * saved level number and the panel's own text. A test boots until the level runs, opens the panel
 * by tapping the hidden areas, and only then clicks its buttons. Buttons that restart the level go
 * through a helper that waits for the old level to be gone and the new one to run. Parsing of
 * level numbers is tested apart, without a game.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/cheats/CheatAndDebugService.h"
#include "game_framework/controllers/project/OCCheatCommandsController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiDriver.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TestSupport.h"

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::CheatAndDebugService;
using OrvikCore::Game::LevelManager;
using OrvikCore::Game::PlayerSoftCurrencyCollectModel;

namespace {

// The game booted headless, its cheat panel opened the way a developer opens it: the hidden
// areas in the top corners tapped in the settings' pattern.
class CheatCommandsTest : public ::testing::Test {
protected:
    void Boot() {
        GameCore::GameScene::StartupOptions options;
        // The folder stays the same for the whole test, so a second Boot after game.reset() finds
        // what the first game saved.
        options.dataFolder = data.path();
        game = std::make_unique<GameStartup>(options);
        ASSERT_TRUE(frames.Until(LevelReady));
        // The level can be running while the loading scene is still there, so both are waited for.
        ASSERT_TRUE(frames.Until([] { return !Eng::SceneManager::GetSceneByName("Loading"); }));
        frames(30);
    }
    static bool LevelReady() {
        // Polled from the first frames of the boot, when there may be no manager yet; hence the
        // check before instance().
        auto* level = LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
        return level && level->started;
    }
    static CheatAndDebugService* Service() {
        Eng::SceneObject* object = TestSupport::FindInScenes(CheatAndDebugService::kObjectName);
        return object ? object->GetComponent<CheatAndDebugService>() : nullptr;
    }
    // A finger on the middle of the area's rectangle, down and up.
    void TapArea(Eng::Button* area) const {
        std::array<Eng::Vector3, 4> corners;
        static_cast<Eng::RectTransform*>(area->transform())->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (0, 0) and (100,
        // 60) give (50, 30).
        const Eng::Vector2 centre((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
        Eng::Input::FeedTouchDown(0, centre);
        // Press and release fall in separate frames, so the game sees the finger down before it
        // sees it lifted.
        frames(1);
        Eng::Input::FeedTouchUp(0, centre);
        frames(1);
    }
    void OpenPanel() {
        CheatAndDebugService* service = Service();
        ASSERT_NE(service, nullptr);
        // Three taps on the left area, then three on the right.
        for (const char tap : std::string("111222"))
            TapArea(tap == '1' ? service->doubleButtons()->btnLeft() : service->doubleButtons()->btnRight());
        ASSERT_TRUE(service->cheatPanel->active()) << "the hard pattern on the hidden areas opens the panel";
        gui.Frames(2);
    }
    static PlayerSoftCurrencyCollectModel* Money() {
        auto* context = LevelManager::instance().sceneContext();
        return context ? context->GetContainer()->TryResolve<PlayerSoftCurrencyCollectModel>() : nullptr;
    }
    // Counts from zero: the first level is saved as 0.
    static int SavedLevel() { return LevelManager::instance().levelNumSaveProperty()->value(); }
    // Clicks a button and waits for the level it restarts to stand.
    void ClickAndRestart(const std::string& button) {
        // The reference turns null once the old level is destroyed. Without that test the wait
        // would end at once, because the old level still counts as ready.
        Eng::Ref<OrvikCore::Game::Level> before(LevelManager::instance().level());
        ASSERT_TRUE(gui.Click(button)) << button;
        ASSERT_TRUE(frames.Until([&] { return !before && LevelReady(); })) << button;
        gui.Frames(2);
    }

    // Declared before the game and therefore destroyed after it, so the folder object outlives the
    // game that saves into it.
    TestSupport::TempDir data;
    std::unique_ptr<GameStartup> game;
    TestSupport::FrameDriver frames;
    TestSupport::GuiDriver gui;
};

TEST_F(CheatCommandsTest, MoneyButtonsAddAndTakeAndTheMoneyIsSavedLikeAnyOther) {
    Boot();
    OpenPanel();
    ASSERT_NE(Money(), nullptr);
    ASSERT_EQ(Money()->total(), 0);
    struct Step {
        std::string button;
        double total;
    };
    // Taking more than there is stops at zero: -1000 at 0 leaves 0, so the next +1000 gives 1000.
    // The last steps, +100 and -1000, end at 100, the amount expected after the reboot.
    for (const Step& step : {Step{"+100", 100}, Step{"+1000", 1100}, Step{"-100", 1000}, Step{"0", 0}, Step{"-1000", 0},
                             Step{"+1000", 1000}, Step{"+100", 1100}, Step{"-1000", 100}}) {
        ASSERT_TRUE(gui.Click(step.button)) << step.button;
        EXPECT_EQ(Money()->total(), step.total) << step.button;
    }
    game.reset();
    Boot();
    EXPECT_EQ(Money()->total(), 100) << "the cheat's money is in the save file";
}

TEST_F(CheatCommandsTest, ZeroLeavesNoMoneyWhenTheCollectedMoneyIsKeptApart) {
    // Set before the boot so that the money model is created with the split on, which the check
    // below confirms.
    OrvikCore::Game::GameCoreSettings::def().softCurrency.splitEarnedAndCollected = true;
    Boot();
    OpenPanel();
    PlayerSoftCurrencyCollectModel* money = Money();
    ASSERT_TRUE(money && money->splitEarnedAndCollected());
    // Both parts are filled, 300 + 45 = 345, so a button that emptied only one of them would leave
    // a remainder.
    money->Earn(300, true);
    money->Collect(45, true);
    ASSERT_EQ(money->total(), 345);
    ASSERT_TRUE(gui.Click("0"));
    EXPECT_EQ(money->total(), 0);
    EXPECT_EQ(money->earned(), 0);
    EXPECT_EQ(money->collected(), 0);
}

TEST_F(CheatCommandsTest, LevelButtonsSaveTheLevelWithinItsRangeAndRestartIt) {
    Boot();
    OpenPanel();
    ASSERT_NE(TestSupport::GuiDriver::Find("Actual level index 1"), nullptr);
    // Even at the first level the button restarts; only the number stays where it is.
    ClickAndRestart("Prev Level");
    EXPECT_EQ(SavedLevel(), 0) << "no level before the first";
    ClickAndRestart("Next Level");
    EXPECT_EQ(SavedLevel(), 1);
    ClickAndRestart("Restart Level");
    EXPECT_EQ(SavedLevel(), 1);

    struct Case {
        std::string text;
        int saved;  // -1: refused
    };
    // The typed number counts from one and the saved one from zero, so "7" saves 6. Numbers
    // outside the range go to its nearest end: "-3" saves 0, "5000" saves 999, and so does a
    // number too large for an int.
    for (const Case& c : {Case{"1", 0}, Case{"7", 6}, Case{"5000", 999}, Case{"-3", 0}, Case{"abc", -1}, Case{"2.5", -1},
                          Case{"", -1}, Case{"99999999999999999999", 999}}) {
        const auto* field = TestSupport::GuiDriver::Find("Set Level");
        ASSERT_NE(field, nullptr);
        // The field stands right of the button.
        const Eng::Gui::Control* text = nullptr;
        // If several controls on that row match, the last one is taken.
        for (const auto& control : Eng::Gui::controls())
            if (control.rect.y == field->rect.y && control.rect.x > field->rect.x) text = &control;
        ASSERT_NE(text, nullptr);
        gui.ClickAt(text->rect.center());
        // Erases as many characters as the field holds, so the new text replaces the old instead
        // of being added to it.
        gui.Erase(static_cast<int>(text->text.size()));
        if (!c.text.empty()) gui.Type(c.text);
        const int before = SavedLevel();
        // A refused text restarts nothing, so waiting for a new level would never succeed. A plain
        // click and one frame for the message are enough.
        if (c.saved < 0) {
            ASSERT_TRUE(gui.Click("Set Level"));
            gui.Frames(1);
            EXPECT_EQ(SavedLevel(), before) << c.text;
            EXPECT_NE(TestSupport::GuiDriver::Find("\"" + c.text + "\" is not a whole number."), nullptr) << c.text;
        } else {
            ClickAndRestart("Set Level");
            EXPECT_EQ(SavedLevel(), c.saved) << c.text;
        }
    }
}

TEST(CheatLevelNumTest, OnlyWholeNumbersAreLevelNumbers) {
    using OrvikCore::Game::OCCheatCommandsController;
    // Blanks around the number and a leading sign are accepted. Exponents, trailing letters and a
    // sign without digits are refused with nullopt, while a number below the int range is held at
    // the smallest int.
    EXPECT_EQ(OCCheatCommandsController::ParseLevelNum("12"), 12);
    EXPECT_EQ(OCCheatCommandsController::ParseLevelNum(" +3 "), 3);
    EXPECT_EQ(OCCheatCommandsController::ParseLevelNum("-4"), -4);
    EXPECT_EQ(OCCheatCommandsController::ParseLevelNum("1e3"), std::nullopt);
    EXPECT_EQ(OCCheatCommandsController::ParseLevelNum("12a"), std::nullopt);
    EXPECT_EQ(OCCheatCommandsController::ParseLevelNum("+"), std::nullopt);
    EXPECT_EQ(OCCheatCommandsController::ParseLevelNum("-99999999999999999999"), std::numeric_limits<int>::min());
}

}  // namespace
