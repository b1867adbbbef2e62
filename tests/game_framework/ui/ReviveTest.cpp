/*
 * Runs a revive window in simulated time and checks that each way out of it leaves a single entry
 * in the journal. A test opens the window through the controller, moves time on with `fine`,
 * clicks the offer panel's buttons and reads what reached the scene hub. The first opening
 * resolves the container, so extra bindings such as the rewarded-video runner must be in before
 * it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game_framework/controllers/scene/ReviveController.h"
#include "game_framework/ui/revive/ReviveWindow.h"
#include "tests/game_framework/ui/RVOfferTestSupport.h"

namespace {

using namespace OrvikCore::Game;
using RVOfferTest::Active;
using RVOfferTest::Click;
using Strings = std::vector<std::string>;

// The revive window "ui/Revive" under the id "Revive": a fade of 0.5 s, then the offer (no
// thanks 1 s after the video button); the countdown of 5 s starts once it is shown.
class ReviveTest : public RVOfferTest::OfferFixture {
protected:
    ReviveTest() {
        // The refs are paths from the template's root, so renaming an object here means changing
        // the fields that point at it.
        Write("ui/Revive", R"({"objects": [{"name": "Revive", "components": [{"type": "RectTransform"},
            {"type": "CanvasGroup"}, {"type": "ReviveWindow", "fields": {"_group": {"ref": "Revive"},
              "_txtTimer": {"ref": "Revive/Timer"}, "_imgCountdown": {"ref": "Revive/Disc"},
              "_rvOfferPanel": {"ref": "Revive/Offer"}}}],
            "children": [
              {"name": "Timer", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Disc", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"type": "Filled"}}]},
              {"name": "Offer", "components": [{"type": "RectTransform"}, {"type": "RVOfferPanel", "fields": {)" +
                               RVOfferTest::OfferFields("Revive/Offer") + R"(}}], "children": [)" +
                               RVOfferTest::OfferButtons() + "]}]}]}");
        Settings().uiWindows.blueprintRefs.push_back({"Revive", Eng::AssetRef("ui/Revive")});
        Settings().ads.delayForNoThanksButtonAppear.SetRuntimeValue(1.0f);
        container.BindInterfacesAndSelfTo<ReviveController>().AsSingle();
    }
    // The controller of a scene started at this saved level, with its window open.
    ReviveWindow* Open(int savedLevel = 2) {
        // The level is saved before anything is resolved, so a controller created below finds it
        // in place. `factory` stays null until Resolve() has run, which keeps a second Open() from
        // resolving again.
        SaveLevelIndex(savedLevel);
        if (!factory) Resolve();
        controller = container.Resolve<ReviveController>();
        controller->ShowWindow();
        EXPECT_TRUE(fine.Until([&] { return Window() != nullptr; }));
        return Window();
    }
    // Finds inactive windows too and gives the first, or null when there is none.
    ReviveWindow* Window() {
        auto all = windowContainer->sceneObject()->GetComponentsInChildren<ReviveWindow>(true);
        return all.empty() ? nullptr : all.front();
    }
    ReviveController* controller = nullptr;
};

TEST_F(ReviveTest, OfferedFromTheSettingsLevelOn) {
    for (const auto& [index, available] : {std::pair{1, false}, std::pair{2, true}, std::pair{7, true}}) {
        SaveLevelIndex(index);
        // A child container with its own single binding gives each index a new controller.
        Eng::Di::Container scene{&container};
        scene.BindInterfacesAndSelfTo<ReviveController>().AsSingle();
        EXPECT_EQ(scene.Resolve<ReviveController>()->available, available) << index;
    }
}

TEST_F(ReviveTest, TheCountdownRunsFromTheEndOfTheShowAndItsEndCancelsOnceAndHidesTheWindow) {
    ReviveWindow* window = Open();
    const Eng::Ref<ReviveWindow> alive(window);
    EXPECT_EQ(window->txtTimer()->text, "5.0");
    EXPECT_FLOAT_EQ(window->imgCountdown()->fillAmount, 1.0f);
    fine.Seconds(0.5);  // shown
    struct Sample {
        double after;  // seconds since the show completed
        const char* text;
        float fill;
    };
    // 5 s down to 0 on the default ease (OutQuad): 5 (1 - p)² seconds left at p of the way.
    const std::vector<Sample> samples = {{1.0, "3.2", 0.64f}, {2.0, "1.8", 0.36f}, {4.0, "0.2", 0.04f}};
    // `t` is the time already played, so each round advances only the difference: 1, 1 and 2 s. At
    // 1 s p is 0.2, which leaves 5 × 0.64 = 3.2 s and a fill of 0.64.
    double t = 0;
    for (const Sample& s : samples) {
        fine.Seconds(s.after - t);
        t = s.after;
        EXPECT_EQ(window->txtTimer()->text, s.text) << s.after;
        EXPECT_NEAR(window->imgCountdown()->fillAmount, s.fill, 0.01f) << s.after;
    }
    EXPECT_TRUE(levelJournal.empty());
    // Goes on from 4.0 s to 5.05 s, just past the end of the countdown.
    fine.Seconds(1.05);
    EXPECT_EQ(window->txtTimer()->text, "0.0");
    EXPECT_EQ(window->imgCountdown()->fillAmount, 0.0f);
    EXPECT_EQ(levelJournal, Strings{"cancel"});
    EXPECT_FALSE(window->shown) << "hidden with the cancel";
    fine.Seconds(1.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(levelJournal, Strings{"cancel"});
}

TEST_F(ReviveTest, TheCountdownStopsWhileTheGameIsPausedAndAnotherWindowsShowStartsNone) {
    ReviveWindow* window = Open();
    fine.Seconds(0.5);
    // Another window of the scene completes its show: no second countdown.
    window->showCompleteSignal()->Dispatch(nullptr);
    // At scale 0 even 10 s take nothing off the countdown, so the full 5 s still lie ahead when
    // the scale returns to 1.
    Eng::Time::SetTimeScale(0.0f);
    fine.Seconds(10.0);
    EXPECT_EQ(window->txtTimer()->text, "5.0");
    Eng::Time::SetTimeScale(1.0f);
    fine.Seconds(5.1);
    EXPECT_EQ(levelJournal, Strings{"cancel"});
}

TEST_F(ReviveTest, NoThanksCancelsAtOnceAndTheCountdownSendsNothingMore) {
    ReviveWindow* window = Open();
    fine.Seconds(2.0);  // the offer with no thanks is on screen
    Click(window->rvOfferPanel()->btnNoThanks());
    EXPECT_EQ(levelJournal, Strings{"cancel"});
    EXPECT_FALSE(window->shown);
    // At the click 1.5 s of the countdown were gone (2.0 less the 0.5 s fade), so 6 s more reach
    // well past the point where it would have ended.
    fine.Seconds(6.0);
    EXPECT_EQ(levelJournal, Strings{"cancel"});
}

TEST_F(ReviveTest, AVideoStopsTheCountdownAndContinueThenAppliesOrCancelsByItsReward) {
    BindRewarded();
    for (const bool earned : {true, false}) {
        levelJournal.clear();
        ReviveWindow* window = Open();
        RVOfferPanel* panel = window->rvOfferPanel();
        fine.Seconds(1.5);
        Click(panel->btnRV());
        // The count must be 2 in the second round as well, so listeners of the first video may not
        // pile up.
        ASSERT_EQ(rewarded.result.onClose.count(), 2);
        fine.Seconds(1.0);  // the video plays; the countdown goes on meanwhile
        const std::string during = window->txtTimer()->text;
        EXPECT_NE(during, "5.0");
        if (earned) rewarded.Earn(1);
        rewarded.result.onClose.Dispatch();
        fine.Seconds(6.0);
        EXPECT_EQ(window->txtTimer()->text, during) << "stopped";
        EXPECT_TRUE(levelJournal.empty());
        EXPECT_FALSE(Active(panel->btnRV()));
        EXPECT_FALSE(Active(panel->btnNoThanks()));
        EXPECT_TRUE(Active(panel->btnContinue()));
        // Pressed twice, yet the journal may hold only one entry.
        Click(panel->btnContinue());
        Click(panel->btnContinue());
        EXPECT_EQ(levelJournal, Strings{earned ? "revive" : "cancel"});
        EXPECT_FALSE(window->shown);
        // Lets the hidden window be destroyed; otherwise Window() could hand the old one to the
        // next round.
        fine.Seconds(1.0);
    }
}

TEST_F(ReviveTest, AVideoThatCannotStartLeavesTheCountdownRunning) {
    BindRewarded();
    ReviveWindow* window = Open();
    fine.Seconds(1.5);
    rewarded.ready = false;
    Click(window->rvOfferPanel()->btnRV());
    EXPECT_FALSE(window->rvOfferPanel()->btnRV()->interactable());
    // 1 s of the countdown had passed at the click, so this reaches 5.5 s, beyond its end.
    fine.Seconds(4.5);
    EXPECT_EQ(levelJournal, Strings{"cancel"});
}

}  // namespace
