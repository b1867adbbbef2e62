/*
 * Checks when AdsController lets ads run and how it pauses the game around them. Settings, a saved
 * level index and stub runners form the input; level steps such as Win and signals from the
 * runners drive the controller, and the tests read back the placements run, the timestamp of the
 * gap and the pause. The level is taken at start-up, so a saved index has to be written before the
 * controller is built. Tests on the fixture's own controller call Build before StartAds, and Play
 * moves game time so that the gap between interstitials opens or stays shut.
 */
#include "game_framework/ads/AdsController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/game_framework/ads/AdsTestSupport.h"

namespace {

using namespace AdsTest;
using Appearance = GameCoreSettings::Ads::InterstitialLevelEndAppearance;
using S = OCSgnl::LevelSignals;

class AdsControllerTest : public AdsFixture {
protected:
    // Different names for a win and a loss let the recorded runs tell which outcome was used.
    AdsControllerTest() {
        Ads().placementNames.interstitialLevelWin = "win";
        Ads().placementNames.interstitialLevelFail = "fail";
        Ads().interstitialLevelEndAppearance.SetRuntimeValue(Appearance::BeforeEndScreen);
    }
};

TEST_F(AdsControllerTest, TheOneTimeSetUpWaitsForTheStartAndTheBannerForItsLevel) {
    struct Case {
        int savedIndex;
        int bannerFrom;
        int requests;
    };
    // The level is the saved index plus one, and the banner is requested when that level has
    // reached bannerFrom: index 3 is level 4, which passes for 4 but not for 5.
    for (const Case c : {Case{0, 1, 1}, Case{0, 2, 0}, Case{3, 4, 1}, Case{3, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << "saved index " << c.savedIndex << ", banner from " << c.bannerFrom);
        SaveLevelIndex(c.savedIndex);
        Ads().bannerStartsFromLevel.SetRuntimeValue(c.bannerFrom);
        AdsController controller;
        StubBannerRunner bannerRunner;
        AdsStarterViaInitializeController starter;
        controller.bannerRunner = &bannerRunner;
        controller.levelManager = &LevelManager::instance();
        controller.adsStarterController = &starter;
        controller.Construct();
        EXPECT_EQ(controller.currLevel(), c.savedIndex + 1);
        EXPECT_EQ(bannerRunner.requests, 0) << "nothing before the ads start";

        // Captures from here on, so the two Start calls account for both expected lines: the first
        // starts the ads, the second is refused with an error.
        Eng::LogCapture log;
        starter.Start();
        starter.Start();
        EXPECT_TRUE(controller.initialized());
        EXPECT_EQ(bannerRunner.requests, c.requests);
        EXPECT_EQ(log.Messages(Eng::LogType::Log), std::vector<std::string>{"Ads started!"});
        EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"You should call AdStarter.Start once."});
        controller.Initialize();  // a second call changes nothing
        EXPECT_EQ(bannerRunner.requests, c.requests);
    }
}

// interstitialInterval 25, last stamp at game time 100: refused at 125.0 with nothing left to
// wait, shown at 125.01.
TEST_F(AdsControllerTest, TheGapBetweenInterstitialsIsStrictlyLongerThanTheInterval) {
    BindInterstitial();
    Build();
    StartAds();
    Play(100.0);
    ads->ResetInterstitialTimestamp();
    EXPECT_FLOAT_EQ(ads->GetTimeToRunInterstitial(), 25.0f);
    Play(25.0);
    // Quarter-second steps add up exactly in a float, so the clock can be compared with equality;
    // a rounded time could fall on either side of the boundary.
    ASSERT_EQ(Eng::Time::time(), 125.0f);
    Eng::LogCapture log;
    RunLevel()->Win();
    EXPECT_TRUE(interstitial.runs.empty());
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              std::vector<std::string>{"Isn't the time to run interstitial. Time to next run 0 sec"});

    frames.Run(0.01);
    RunLevel()->Win();
    EXPECT_EQ(interstitial.runs, std::vector<std::string>{"win"});
    EXPECT_TRUE(pause->paused()) << "the level-end interstitial pauses at once";
    EXPECT_FLOAT_EQ(ads->interstitialShowTimestamp(), Eng::Time::time());
}

TEST_F(AdsControllerTest, TheLevelEndInterstitialFollowsTheAppearanceAndTheLevelsOutcome) {
    struct Case {
        const char* name;
        Appearance appearance;
        std::vector<void (Level::*)()> steps;
        std::vector<std::string> runs;
    };
    const std::vector<Case> cases = {
        {"switch: next after a win", Appearance::AtLevelSwitch, {&Level::Win, &Level::Next}, {"win"}},
        {"switch: restart after a loss", Appearance::AtLevelSwitch, {&Level::Fail, &Level::Restart}, {"fail"}},
        {"switch: restart of an unfinished level", Appearance::AtLevelSwitch, {&Level::Restart, &Level::Next}, {}},
        {"switch: a win alone", Appearance::AtLevelSwitch, {&Level::Win}, {}},
        {"switch: next, then restart", Appearance::AtLevelSwitch, {&Level::Win, &Level::Next, &Level::Restart}, {"win"}},
        {"end screen: win", Appearance::BeforeEndScreen, {&Level::Win, &Level::Next}, {"win"}},
        {"end screen: fail", Appearance::BeforeEndScreen, {&Level::Fail}, {"fail"}},
    };
    // Even with an interval of 0 the gap has to be longer than that, so some game time must pass
    // between two interstitials.
    Ads().interstitialInterval.SetRuntimeValue(0);
    BindInterstitial();
    Build();
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ads().interstitialLevelEndAppearance.SetRuntimeValue(c.appearance);
        interstitial.runs.clear();
        Level* level = RunLevel();
        for (auto step : c.steps) {
            Play(1.0);  // each step comes when the gap allows another one
            (level->*step)();
        }
        EXPECT_EQ(interstitial.runs, c.runs);
        interstitial.Close();  // the game resumes, and game time goes on
        frames.Run(0.25, 8);
    }
    // Each subscription fires once, whatever the hub dispatches.
    Ads().interstitialLevelEndAppearance.SetRuntimeValue(Appearance::BeforeEndScreen);
    interstitial.runs.clear();
    Level* level = RunLevel();
    level->Win();
    Play(1.0);
    hub->Get<S::Win>()->Dispatch(level);
    EXPECT_EQ(interstitial.runs, std::vector<std::string>{"win"});
}

TEST_F(AdsControllerTest, TheLevelEndInterstitialWaitsForTheStartTheLoadAndTheLevel) {
    struct Case {
        const char* name;
        bool started;
        bool loaded;
        int savedIndex;
        int interstitialFrom;
        std::size_t runs;
    };
    for (const Case& c : {Case{"started and loaded", true, true, 0, 1, 1}, Case{"not started", false, true, 0, 1, 0},
                          Case{"not loaded", true, false, 0, 1, 0}, Case{"a level too early", true, true, 0, 2, 0},
                          Case{"the level it starts from", true, true, 1, 2, 1}}) {
        SCOPED_TRACE(c.name);
        SaveLevelIndex(c.savedIndex);
        Ads().interstitialStartsFromLevel.SetRuntimeValue(c.interstitialFrom);
        // Each case gets a container of its own under the project's, so its runner, controller and
        // starter are new while the pause controller, bound in the project, is shared.
        Eng::Di::Container container(&project);
        StubInterstitialRunner runner;
        runner.loaded = c.loaded;
        container.Bind<IAdsInterstitialRunner>().FromInstance(static_cast<IAdsInterstitialRunner*>(&runner));
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<AdsController>(container);
        container.Bind<AdsStarterController, Eng::Di::IInitializable>()
            .To<AdsStarterViaInitializeController>()
            .AsSingle()
            .NonLazy();
        container.ResolveRoots();
        // Initialize is not called on this container's kernel, so the ads start only when the case
        // calls Start itself.
        if (c.started) container.Resolve<AdsStarterController>()->Start();
        // 30 seconds exceed the 25 second interval, so the gap does not refuse the ad and the
        // case's own condition decides.
        Play(30.0);
        // The level work is set up at its Ready whether or not the ads have started.
        RunLevel()->Win();
        EXPECT_EQ(runner.runs.size(), c.runs);
        // The cases that showed an ad leave the shared pause controller paused, and nothing closes
        // their ad; without this the game time of the next case would stand still.
        container.Resolve<PauseController>()->Resume(container.Resolve<AdsController>());
    }
}

TEST_F(AdsControllerTest, FullScreenAdsPauseTheGameAndResumeItAFifthOfASecondAfterTheyEnd) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"interstitial closed", [this] { interstitial.Open(); }, [this] { interstitial.Close(); }},
        {"interstitial failed", [this] { interstitial.Open(); }, [this] { interstitial.FailShow(); }},
        {"video closed", [this] { rewarded.onOpen.Dispatch(); }, [this] { rewarded.onClose.Dispatch(); }},
        {"video failed", [this] { rewarded.onOpen.Dispatch(); }, [this] { rewarded.onFail.Dispatch(); }},
    };
    BindInterstitial();
    BindRewarded();
    Build();
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The signals are sent without running an ad through the controller, so the pause follows
        // from the runner's own signals alone.
        c.open();
        EXPECT_TRUE(pause->paused());
        frames.Run(0.5);
        EXPECT_TRUE(pause->paused()) << "an open ad holds the pause";
        c.end();
        // 0.15 seconds after the end is still short of the fifth of a second; 0.1 more makes 0.25,
        // which is past it.
        frames.Run(0.15);
        EXPECT_TRUE(pause->paused());
        frames.Run(0.1);
        EXPECT_FALSE(pause->paused());
        frames.Run(1.0, 2);  // the time scale ramps back
        EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 1.0f);
    }
}

TEST_F(AdsControllerTest, RewardedVideosFollowTheLevelTakenAtStartUpAndAnEarnPushesTheNextInterstitialBack) {
    SaveLevelIndex(2);  // level 3
    Ads().rewardedVideoStartsFromLevel.SetRuntimeValue(5);
    BindInterstitial();
    BindRewarded();
    Build();
    StartAds();
    EXPECT_FALSE(rewarded.IsAvailable());
    SaveLevelIndex(6);  // the player reaches level 7: the gate stays as it was at start-up
    RunLevel();
    EXPECT_FALSE(rewarded.IsAvailable());
    EXPECT_EQ(rewarded.preloads, 1) << "every level start preloads";

    // The limit is read anew at each question while the level stays 3, so lowering it from 5 to 3
    // opens the gate without a new level.
    Ads().rewardedVideoStartsFromLevel.SetRuntimeValue(3);
    EXPECT_TRUE(rewarded.IsAvailable());
    Play(50.0);
    // Earned at game time 50, so the next interstitial needs a time later than 75: the win at
    // 74.75 is refused and the one at 75.25 is shown.
    rewarded.Earn(10);
    Play(24.75);
    RunLevel()->Win();
    EXPECT_TRUE(interstitial.runs.empty()) << "an earned video counts as an interstitial";
    Play(0.5);
    RunLevel()->Win();
    EXPECT_EQ(interstitial.runs, std::vector<std::string>{"win"});
}

TEST_F(AdsControllerTest, AClosedInterstitialStampsTheGapAndDisposeUndoesTheSetUpOnce) {
    BindInterstitial();
    BindRewarded();
    Build();
    StartAds();
    Play(40.0);
    // No ad was run first, so the controller holds no result, and the stamp must come from the
    // runner's own close signal.
    interstitial.Close();
    EXPECT_FLOAT_EQ(ads->interstitialShowTimestamp(), 40.0f);
    ASSERT_EQ(rewarded.conditions.size(), 1u);

    ads->Dispose();
    ads->Dispose();
    EXPECT_TRUE(rewarded.conditions.empty());
    // Moves the clock to 50, so that a stamp from a handler still attached would differ from the
    // 40 expected below.
    Play(10.0);
    interstitial.Close();
    rewarded.Earn(1);
    EXPECT_FLOAT_EQ(ads->interstitialShowTimestamp(), 40.0f);
    interstitial.Open();
    rewarded.onOpen.Dispatch();
    EXPECT_FALSE(pause->paused());
}

TEST_F(AdsControllerTest, LevelWorkStartsAtOnceWhenInitialisedElseAtTheLevelsReady) {
    BindRewarded();
    Build();
    RunLevel(false);
    EXPECT_EQ(rewarded.preloads, 0);
    hub->Get<S::Ready>()->Dispatch(levelObject->GetComponent<Level>());
    EXPECT_EQ(rewarded.preloads, 1) << "set up at Ready, before the ads started";
    StartAds();
    // Now the ads have started, so the level's run signal alone raises the count from 1 to 2,
    // without a Ready.
    RunLevel(false);
    EXPECT_EQ(rewarded.preloads, 2) << "set up at once";
}

}  // namespace
