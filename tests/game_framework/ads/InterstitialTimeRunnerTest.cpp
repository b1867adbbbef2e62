/*
 * Runs the mid-level and no-touch interstitial runners against stub ads, moving time on in
 * multiples of a quarter second. A runner counts its timeout down, then tries its ad; with no ad
 * to be had it tries again a second later, and while the gap since the last interstitial is open
 * it waits out the rest. The mid-level one counts from Play until the level ends, the no-touch one
 * from the level's start until the first Play. Tests set their timeouts before BuildRunners, then
 * start a level with RunLevel.
 */
#include "game_framework/ads/InterstitialTimeRunner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game_framework/ads/MidLevelInterstitialRunner.h"
#include "game_framework/ads/NoTouchInterstitialRunner.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/game_framework/ads/AdsTestSupport.h"

namespace {

using namespace AdsTest;
using S = OCSgnl::LevelSignals;
using W = OCSgnl::IUIWindowSignals;
using OrvikCore::Tools::Extensions::ContainerExtensions;

const std::string kMid = "<color=#FFE04B>[Mid Level Interstitial]</color> ";
const std::string kNoTouch = "<color=#FFE04B>[No Touch Interstitial]</color> ";

class InterstitialTimeRunnerTest : public AdsFixture {
protected:
    InterstitialTimeRunnerTest() {
        Ads().placementNames.interstitialMidLevel = "mid";
        Ads().placementNames.interstitialNoTouch = "idle";
        // The gap the tests below count with: an interstitial is refused until more than 25 s have
        // passed since the last stamp.
        Ads().interstitialInterval.SetRuntimeValue(25);
        Ads().interstitialLevelEndAppearance.SetRuntimeValue(
            GameCoreSettings::Ads::InterstitialLevelEndAppearance::BeforeEndScreen);
        BindInterstitial();
        BindRewarded();
    }
    void BuildRunners() {
        Build([](Eng::Di::Container& c) {
            ContainerExtensions::BindDefault<NoTouchInterstitialRunner>(c);
            ContainerExtensions::BindDefault<MidLevelInterstitialRunner>(c);
        });
        StartAds();
        mid = project.Resolve<MidLevelInterstitialRunner>();
        noTouch = project.Resolve<NoTouchInterstitialRunner>();
    }
    // Holds the key for one frame and releases it for another, so a call takes 0.5 s off the
    // countdown.
    void PressKey() {
        Eng::Input::FeedKey(Eng::KeyCode::Space, true);
        frames.Run(0.25);
        Eng::Input::FeedKey(Eng::KeyCode::Space, false);
        frames.Run(0.25);
    }

    MidLevelInterstitialRunner* mid = nullptr;
    NoTouchInterstitialRunner* noTouch = nullptr;
};

TEST_F(InterstitialTimeRunnerTest, TheMidLevelAdComesItsTimeoutAfterPlayAndEverySecondWhileNoneIsLoaded) {
    Ads().midLevelInterstitialTimeout.SetRuntimeValue(60);
    BuildRunners();
    Level* level = RunLevel();
    EXPECT_FALSE(mid->started()) << "it waits for the player";
    Eng::LogCapture log;
    level->Play();
    EXPECT_EQ(log.Messages(Eng::LogType::Log), std::vector<std::string>{kMid + "Start. Timeout 60"});
    // The first try comes after 60 s of play and finds nothing loaded. The next ones come at 61
    // and 62 s, and the one at 62 s gets the ad, which was loaded in between.
    interstitial.loaded = false;
    Play(59.75);
    EXPECT_EQ(log.Messages(Eng::LogType::Log).size(), 1u);
    Play(0.25);
    EXPECT_EQ(log.Messages(Eng::LogType::Log).back(), kMid + "Is not loaded");
    Play(1.0);
    EXPECT_EQ(log.Messages(Eng::LogType::Log).size(), 3u) << "again a second later";
    interstitial.loaded = true;
    Play(0.75);
    EXPECT_TRUE(interstitial.runs.empty());
    Play(0.25);
    EXPECT_EQ(interstitial.runs, std::vector<std::string>{"mid"});
    EXPECT_TRUE(mid->isInterstitialRunning());
    Play(120.0);
    EXPECT_EQ(interstitial.runs.size(), 1u) << "the countdown waits while its ad is on";

    // Its close rewinds the countdown and stamps the gap for the level-end interstitial.
    interstitial.Close();
    EXPECT_FALSE(mid->isInterstitialRunning());
    EXPECT_FLOAT_EQ(mid->countdown(), 60.0f);
    EXPECT_FLOAT_EQ(ads->interstitialShowTimestamp(), Eng::Time::time());
    // 20 of the 25 s are over when the level fails, so the level-end interstitial is refused with
    // 5 s to go.
    Play(20.0);
    Eng::LogCapture refused;
    level->Fail();
    EXPECT_EQ(interstitial.runs.size(), 1u);
    EXPECT_EQ(refused.Messages(Eng::LogType::Log).front(), "Isn't the time to run interstitial. Time to next run 5 sec");
    EXPECT_FALSE(mid->started()) << "a failed level stops it";
}

TEST_F(InterstitialTimeRunnerTest, WhenTheGapIsNotOverTheRunnerWaitsOutWhatIsLeftOfIt) {
    Ads().midLevelInterstitialTimeout.SetRuntimeValue(20);
    BuildRunners();
    Play(10.0);
    ads->ResetInterstitialTimestamp();  // the next interstitial from 35.0 on
    RunLevel()->Play();
    Eng::LogCapture log;
    // The timeout ends at 30 s but the gap lasts to 35 s, so the countdown is set to the
    // difference, 5 s. At exactly 35 s the ad is still held back; the frame at 35.25 s runs it.
    Play(20.0);
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              std::vector<std::string>{kMid + "Not enough time has passed between interstitials"});
    EXPECT_FLOAT_EQ(mid->countdown(), 5.0f);
    Play(5.0);
    EXPECT_TRUE(interstitial.runs.empty()) << "still not strictly past the gap";
    Play(0.25);
    EXPECT_EQ(interstitial.runs, std::vector<std::string>{"mid"});
}

TEST_F(InterstitialTimeRunnerTest, AHeldCountdownKeepsItsValueAndTheHoldOutlastsStopAndStart) {
    Ads().midLevelInterstitialTimeout.SetRuntimeValue(60);
    BuildRunners();
    Level* level = RunLevel();
    level->Play();
    Play(10.0);
    mid->Pause(true);  // a tutorial starts
    Play(30.0);
    EXPECT_FLOAT_EQ(mid->countdown(), 50.0f);
    // Finishing the level stops the runner and the next Play rewinds it from 50 to 60 s, but
    // neither clears the hold. Whoever calls Pause(true) has to call Pause(false) before the
    // countdown moves again.
    level->Finish();
    EXPECT_FALSE(mid->started());
    RunLevel()->Play();
    EXPECT_TRUE(mid->started());
    Play(100.0);
    EXPECT_TRUE(mid->paused());
    EXPECT_FLOAT_EQ(mid->countdown(), 60.0f);
    EXPECT_TRUE(interstitial.runs.empty());
    mid->Pause(false);
    Play(60.0);
    EXPECT_EQ(interstitial.runs.size(), 1u);
}

TEST_F(InterstitialTimeRunnerTest, AnAdThatDoesNotComeOrFailsToShowFreesTheRunnerToTryAgain) {
    Ads().midLevelInterstitialTimeout.SetRuntimeValue(30);
    BuildRunners();
    RunLevel()->Play();
    // The stub still says it is loaded, but TryRun gives no result. The runner must not stay
    // marked as running then, as there is no result whose close could free it.
    interstitial.givesResult = false;  // loaded, yet no ad after all
    Play(30.0);
    EXPECT_FALSE(mid->isInterstitialRunning());
    EXPECT_FLOAT_EQ(mid->countdown(), 1.0f);
    interstitial.givesResult = true;
    Play(1.0);
    ASSERT_EQ(interstitial.runs.size(), 1u);
    EXPECT_TRUE(mid->isInterstitialRunning());
    // A show that fails after a result was given frees the runner too, and the next try comes 1 s
    // later, not after the whole 30 s.
    interstitial.FailShow();
    EXPECT_FALSE(mid->isInterstitialRunning());
    Play(0.75);
    EXPECT_EQ(interstitial.runs.size(), 1u);
    Play(0.25);
    EXPECT_EQ(interstitial.runs.size(), 2u);
}

TEST_F(InterstitialTimeRunnerTest, ARewardedVideoStartRewindsTheCountdown) {
    Ads().midLevelInterstitialTimeout.SetRuntimeValue(30);
    BuildRunners();
    RunLevel()->Play();
    Play(29.0);
    rewarded.TryRun("rv");
    EXPECT_FLOAT_EQ(mid->countdown(), 30.0f);
    Play(29.0);
    EXPECT_TRUE(interstitial.runs.empty());
    EXPECT_EQ(rewarded.onRun.count(), 2) << "one subscription per runner";
    RunLevel();  // a second level subscribes again, to no further effect
    EXPECT_EQ(rewarded.onRun.count(), 2);
}

TEST_F(InterstitialTimeRunnerTest, TheNoTouchAdCountsOnlyUntouchedWithNoWindowUpBeforeThePlayersFirstPlay) {
    Ads().noTouchInterstitialTimeout.SetRuntimeValue(10);
    BuildRunners();
    Level* level = RunLevel();
    EXPECT_TRUE(noTouch->started()) << "it counts from the level's start";
    Play(8.0);
    // The press rewinds the wait to the full 10 s, and its own two frames take off 0.5 s. After 5
    // s more, 4.5 s are left; the window freezes them for 20 s, and they run out 4.25 + 0.25 s
    // after it hides.
    PressKey();
    EXPECT_FLOAT_EQ(noTouch->countdown(), 9.5f) << "rewound, then two frames";
    Play(5.0);
    hub->Get<W::ShowStart>()->Dispatch(nullptr);
    Play(20.0);
    EXPECT_TRUE(interstitial.runs.empty()) << "a window on screen holds it";
    hub->Get<W::HideComplete>()->Dispatch(nullptr);
    Play(4.25);
    EXPECT_TRUE(interstitial.runs.empty());
    Play(0.25);
    EXPECT_EQ(interstitial.runs, std::vector<std::string>{"idle"});

    // A key rewinds even a running ad's wait; after the first play nothing more comes.
    PressKey();
    EXPECT_FALSE(noTouch->isInterstitialRunning());
    Eng::LogCapture log;
    level->Play();
    EXPECT_EQ(log.Messages(Eng::LogType::Log), std::vector<std::string>{kNoTouch + "Stopped"});
    Play(60.0);
    EXPECT_EQ(interstitial.runs.size(), 1u);
}

TEST_F(InterstitialTimeRunnerTest, ATimeoutOfZeroOrLessSetsNothingUp) {
    for (const int timeout : {0, -5}) {
        SCOPED_TRACE(timeout);
        Ads().noTouchInterstitialTimeout.SetRuntimeValue(timeout);
        Ads().midLevelInterstitialTimeout.SetRuntimeValue(timeout);
        // Built on the first pass only; the second tries -5 with the same runners and a new level.
        if (!mid) BuildRunners();
        RunLevel()->Play();
        EXPECT_FALSE(noTouch->started());
        EXPECT_FALSE(mid->started());
    }
}

}  // namespace
