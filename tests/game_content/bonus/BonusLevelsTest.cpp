#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Context.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/controllers/scene/BonusLevelsController.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/ui/ads/FakeRV.h"
#include "game_framework/ui/bonus/BasicBonusLevelWindow.h"
#include "game_framework/ui/bonus/BonusLevelRunButton.h"
#include "game_framework/ui/bonus/BonusLevelWindow.h"
#include "game_framework/ui/levelend/LevelFailWindow.h"
#include "game_framework/ui/levelend/LevelWinWindow.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "tests/game_content/bonus/BonusGameFixture.h"
#include "tests/support/SceneSearch.h"

namespace {

using namespace OrvikCore::Game;

class BonusLevelsTest : public BonusTest::BonusGameFixture {
protected:
    // Bonus levels on, with the defaults (from level 10, every 10) and two bonus levels.
    void BootAt(int levelNum, int startFrom = 10, int interval = 10, bool mobile = false, bool playThroughRV = false) {
        Boot(
            levelNum,
            [&](GameCoreSettings& s) {
                s.bonusLevels.enable.SetRuntimeValue(true);
                s.bonusLevels.startFrom.SetRuntimeValue(startFrom);
                s.bonusLevels.interval.SetRuntimeValue(interval);
                s.bonusLevels.playThroughRV.SetRuntimeValue(playThroughRV);
                s.ads.interstitialStartsFromLevel.SetRuntimeValue(1000);  // no interstitial in the way
                s.bonusLevels.collection = std::make_shared<SimpleStoryLevelsCollection>(
                    std::vector<Eng::AssetRef>{Eng::AssetRef(kBonusLevel), Eng::AssetRef(kBonusLevel)});
            },
            mobile);
        ASSERT_TRUE(frames.Until(LevelReady));
    }
    static BonusLevelsController* Controller() { return SceneContainer()->Resolve<BonusLevelsController>(); }
    static BonusLevelsModel* Model() { return Controller()->model; }
    static std::vector<BonusLevelWindow*> Dialogs() { return TestSupport::AllInScenes<BonusLevelWindow>(); }
    static Eng::SceneObject* Find(std::string_view name) { return TestSupport::FindInScenes(name); }
    static OrvikCore::Tools::EventCatcher* Catcher() { return Controller()->eventCatcher; }
    // A window by its id in the settings' window list, as the game opens one; none if it never came.
    template <class T>
    T* Open(const char* id) {
        Eng::Ref<T> made;
        SceneContainer()->Resolve<UIWindowFactory>()->Create<T>(
            id, [&](T* window) { made = window; }, false);
        return frames.Until([&] { return static_cast<bool>(made); }, 120) ? made.Get() : nullptr;
    }
    static RVOfferPanel* OfferPanel(BonusLevelWindow* dialog) {
        auto* basic = dynamic_cast<BasicBonusLevelWindow*>(dialog);
        return basic ? dynamic_cast<RVOfferPanel*>(basic->rvOfferPanel()) : nullptr;
    }
    // The HUD's run button, handed to the controller as a scene binding would.
    BonusLevelRunButton* PlaceRunButton() {
        Eng::SceneObject* made =
            Eng::Instantiate(Eng::Assets::LoadTemplate("ui/BonusLevelRunButton"), Find("Canvas")->transform());
        auto* button = made->GetComponent<BonusLevelRunButton>();
        SceneContainer()->InjectSceneObject(*made);
        Controller()->bonusLevelRunButton = button;
        Controller()->ProcessButton();
        return button;
    }
    // The HUD's level label, as the scene would show it now.
    std::string LevelLabel() {
        Eng::SceneObject* made =
            Eng::Instantiate(Eng::Assets::LoadTemplate("bonustest/ui/LevelDisplay"), Find("Canvas")->transform());
        SceneContainer()->InjectSceneObject(*made);
        return made->GetComponent<Eng::Text>()->text;
    }
    static std::vector<int> SavedList(const nlohmann::json& record, const char* field) {
        if (record.is_null() || !record["value"].contains(field) || record["value"][field].is_null()) return {};
        return record["value"][field].get<std::vector<int>>();
    }
};

// Index, availability and prompt time as the scene computes them at its start, across levels.
TEST_F(BonusLevelsTest, TheBonusIndexAvailabilityAndPromptTimeFollowTheSavedLevel) {
    struct Case {
        int levelNum, startFrom, interval;
        int index;
        bool available, prompt;
    };
    const std::vector<Case> cases = {
        {0, 10, 10, 0, false, false}, {8, 10, 10, 0, false, false}, {9, 10, 10, 0, true, true},
        {10, 10, 10, 0, true, false}, {18, 10, 10, 0, true, false}, {19, 10, 10, 1, true, true},
        {28, 10, 10, 1, true, false}, {29, 10, 10, 2, false, true},  // only two bonus levels
        {3, 10, 4, -1, false, true},                                 // truncates toward zero
        {9, 10, 0, 0, true, false},   {50, 10, 0, 0, true, false},   // interval 0: never a dialog
        {8, 10, 0, 0, false, false},  {2, 1, 3, 0, true, false},     // index 0 was prompted at N 9: it never comes twice
        {3, 1, 3, 1, true, false},
    };
    Eng::LogCapture quiet;
    BootAt(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.levelNum << ", from " << c.startFrom << ", every " << c.interval);
        GameCoreSettings::def().bonusLevels.startFrom.SetRuntimeValue(c.startFrom);
        GameCoreSettings::def().bonusLevels.interval.SetRuntimeValue(c.interval);
        LevelManager::instance().levelNumSaveProperty()->value(c.levelNum);
        CurrentLevel()->Restart();
        ASSERT_TRUE(UntilNewLevel());
        // As the scene starts, before the dialog (if any) has marked the index prompted.
        EXPECT_EQ(Controller()->bonusLevelIndex(), c.index);
        EXPECT_EQ(Controller()->GetBonusLevelIndexForCurrLevel(), c.index);
        EXPECT_EQ(Controller()->IsBonusLevelAvailable(), c.available);
        EXPECT_EQ(Controller()->IsTimeToPromptDialog(), c.prompt);
        // The dialog comes once the scene has appeared; closed, so the next row starts fresh.
        ASSERT_TRUE(frames.Until(OverlayGone));
        frames.Seconds(0.5);
        EXPECT_EQ(Dialogs().size(), c.available && c.prompt ? 1u : 0u);
        for (BonusLevelWindow* dialog : Dialogs()) dialog->onCancelClick.Dispatch();
        frames.Seconds(0.6);
    }
}

TEST_F(BonusLevelsTest, TheDialogComesOnceAfterTheSceneAppearedBlocksTouchesAndCancelLeavesTheRunButton) {
    Eng::LogCapture quiet;
    BootAt(9);
    BonusLevelRunButton* button = PlaceRunButton();
    frames(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf()) << "the dialog comes first";
    EXPECT_TRUE(Dialogs().empty()) << "not before the overlay has hidden";
    ASSERT_TRUE(frames.Until(OverlayGone));
    frames.Seconds(0.1);
    ASSERT_EQ(Dialogs().size(), 1u) << "the dialog is made at once and shows after 0.2 s";
    EXPECT_EQ(SavedList(Saved("BonusLevels"), "_promptedIndexes"), std::vector<int>{0}) << "saved at once";
    EXPECT_EQ(Catcher()->blockers, std::vector<const void*>{Controller()}) << "the game surface ignores touches";
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    Dialogs()[0]->btnClose()->onClick.Invoke();
    EXPECT_TRUE(Catcher()->blockers.empty()) << "touches work again";
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    frames.Seconds(0.25);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.0f) << "0.3 s before it grows";
    frames.Seconds(0.7);
    EXPECT_TRUE(Dialogs().empty()) << "destroyed once hidden";
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Eng::Tweens::IsTweening(button->icon())) << "it shakes";
    EXPECT_EQ(Model()->levelRefToPlay, nullptr) << "cancelling chooses nothing";

    // The run button opens the dialog again, without delay.
    button->button()->onClick.Invoke();
    frames.Until([] { return !Dialogs().empty(); });
    EXPECT_EQ(Dialogs().size(), 1u);
    Dialogs()[0]->onCancelClick.Dispatch();
    frames.Seconds(0.6);

    // The same level again: no second dialog, the run button offers the index instead.
    ASSERT_TRUE(Reload());
    frames.Seconds(0.6);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(Controller()->IsTimeToPromptDialog());
    BonusLevelRunButton* again = PlaceRunButton();
    EXPECT_TRUE(again->sceneObject()->activeSelf());
    frames.Seconds(0.9);
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 1.0f);
}

TEST_F(BonusLevelsTest, PlayReloadsIntoTheBonusLevelARestartReplaysItAndOnlyAWinMarksItPassed) {
    Eng::LogCapture quiet;
    BootAt(9);
    ASSERT_TRUE(frames.Until(OverlayGone));
    frames.Seconds(0.3);
    ASSERT_EQ(Dialogs().size(), 1u);
    ASSERT_TRUE(Eng::Assets::Exists(kBonusLevel)) << Eng::Assets::PathOf(kBonusLevel);
    // Without playThroughRV the dialog's offer panel offers to play at once.
    RVOfferPanel* offer = OfferPanel(Dialogs()[0]);
    ASSERT_NE(offer, nullptr) << "the template's offer panel";
    frames.Seconds(1.0);  // 0.2 s, the dialog's 0.5 s, the 0.3 s pop
    EXPECT_TRUE(offer->btnContinue()->sceneObject()->activeSelf());
    EXPECT_GE(offer->btnContinue()->transform()->localScale().x, 1.0f) << "popped in";
    EXPECT_FALSE(offer->btnRV()->sceneObject()->activeSelf());
    EXPECT_FALSE(offer->btnNoThanks()->sceneObject()->activeSelf());
    offer->btnContinue()->onClick.Invoke();
    ASSERT_TRUE(UntilNewLevel()) << testing::PrintToString(quiet.AllMessages());
    EXPECT_EQ(CurrentLevel()->levelName(), "Bonus vault");
    EXPECT_TRUE(Model()->isCurrLevelBonus);
    EXPECT_EQ(Controller()->bonusLevelIndex(), 0);
    EXPECT_EQ(LevelLabel(), "Bonus 1");
    frames.Seconds(1.0);
    EXPECT_TRUE(Dialogs().empty()) << "a bonus level offers nothing";

    ASSERT_TRUE(Reload());
    EXPECT_EQ(CurrentLevel()->levelName(), "Bonus vault") << "a restart replays the bonus level";
    EXPECT_TRUE(SavedList(Saved("BonusLevels"), "_passedIndexes").empty()) << "only a win passes it";

    CurrentLevel()->Win();
    EXPECT_EQ(Model()->levelRefToPlay, nullptr);
    EXPECT_EQ(SavedList(Saved("BonusLevels"), "_passedIndexes"), std::vector<int>{0});
    ASSERT_TRUE(Reload(&Level::Next));
    EXPECT_EQ(CurrentLevel()->levelName(), "Precinct") << "the story again";
    EXPECT_EQ(LevelLabel(), "Level 10");
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty()->value(), 9) << "a bonus level is no story level";
    EXPECT_FALSE(Model()->isCurrLevelBonus);
    EXPECT_FALSE(Controller()->IsBonusLevelAvailable()) << "passed";

    // What was prompted and won survives the end of the game.
    game.reset();
    BootAt(9);
    ASSERT_TRUE(frames.Until(OverlayGone));
    frames.Seconds(0.6);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(Controller()->IsBonusLevelAvailable());
    BonusLevelRunButton* button = PlaceRunButton();
    EXPECT_FALSE(button->sceneObject()->activeSelf()) << "a won bonus level leaves no run button";
}

// With playThroughRV the offer is a rewarded video: only an earned one starts the bonus level.
TEST_F(BonusLevelsTest, ThroughAVideoOnlyAnEarnedVideoPlaysTheBonusLevel) {
    Eng::LogCapture quiet;
    BootAt(9, 10, 10, /*mobile*/ true, /*playThroughRV*/ true);
    ASSERT_TRUE(frames.Until(OverlayGone));
    frames.Seconds(0.3);
    ASSERT_EQ(Dialogs().size(), 1u);
    BonusLevelWindow* dialog = Dialogs()[0];
    EXPECT_FALSE(dialog->btnClose()->sceneObject()->activeSelf()) << "no way around the video";
    RVOfferPanel* offer = OfferPanel(dialog);
    ASSERT_NE(offer, nullptr);
    frames.Seconds(1.0);
    EXPECT_GE(offer->btnRV()->transform()->localScale().x, 1.0f) << "the video is offered";
    EXPECT_FALSE(offer->btnContinue()->sceneObject()->activeSelf()) << "not play at once";
    EXPECT_FLOAT_EQ(offer->btnNoThanks()->transform()->localScale().x, 0.0f) << "no thanks only after the delay";
    IAdsRVRunner* video = Controller()->rvRunner.get();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(frames.Until([&] { return video->IsAvailable(); }));

    // A video closed before its reward: nothing happens, the dialog stays.
    const Eng::Ref<Level> story(CurrentLevel());
    offer->btnRV()->onClick.Invoke();
    ASSERT_TRUE(WatchVideo(false));
    frames.Seconds(0.5);
    EXPECT_EQ(CurrentLevel(), story.Get());
    EXPECT_EQ(Model()->levelRefToPlay, nullptr);
    EXPECT_EQ(Dialogs().size(), 1u);

    // Watched to the end: the bonus level starts.
    ASSERT_TRUE(frames.Until([&] { return video->IsAvailable(); }));
    Controller()->Rv();
    ASSERT_TRUE(WatchVideo(true));
    ASSERT_TRUE(UntilNewLevel());
    EXPECT_EQ(CurrentLevel()->levelName(), "Bonus vault");
    EXPECT_TRUE(Model()->isCurrLevelBonus);
}

// The fail window takes the process's bonus-level model as the state it asks: in a bonus level it
// offers no video to skip the level, in a story level it does. A bonus level's win window is in
// the window list, for games that bind the level-end windows.
TEST_F(BonusLevelsTest, TheFailWindowOffersNoVideoInABonusLevel) {
    Eng::LogCapture quiet;
    BootAt(9, 10, 10, /*mobile*/ true);
    ASSERT_TRUE(frames.Until(OverlayGone));
    frames.Seconds(0.3);
    ASSERT_EQ(Dialogs().size(), 1u);
    Dialogs()[0]->onPlayClick.Dispatch();
    ASSERT_TRUE(UntilNewLevel());
    ASSERT_TRUE(frames.Until(OverlayGone));
    EXPECT_EQ(Eng::Di::StaticContext::Container().Resolve<IBonusLevelState>(), static_cast<IBonusLevelState*>(Model()));
    LevelWinWindow* bonusWin = Open<LevelWinWindow>(OCStr::LevelBonusWin);
    ASSERT_NE(bonusWin, nullptr);
    Eng::Object::Destroy(bonusWin->sceneObject());
    IAdsRVRunner* video = Controller()->rvRunner.get();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(frames.Until([&] { return video->IsAvailable(); }));
    LevelFailWindow* fail = Open<LevelFailWindow>("LevelFail");
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->bonusLevelsModel.get(), static_cast<IBonusLevelState*>(Model())) << "the model, from the container";
    EXPECT_TRUE(Model()->isCurrLevelBonus);
    EXPECT_FALSE(fail->IsOfferAvailable()) << "no skipping a bonus level";
    Eng::Object::Destroy(fail->sceneObject());

    CurrentLevel()->Win();
    ASSERT_TRUE(Reload(&Level::Next));
    ASSERT_TRUE(frames.Until([&] { return video->IsAvailable(); }));
    fail = Open<LevelFailWindow>("LevelFail");
    ASSERT_NE(fail, nullptr);
    EXPECT_FALSE(Model()->isCurrLevelBonus);
    EXPECT_TRUE(fail->IsOfferAvailable()) << "a story level offers the skip";
}

}  // namespace
