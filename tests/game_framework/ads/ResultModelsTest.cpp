/*
 * Checks that Reset on a result model drops the subscriptions of the run before, so that one model
 * can serve run after run, and that a rewarded result also returns to its unearned state.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game_framework/ads/InterstitialResultModel.h"
#include "game_framework/ads/RVResultModel.h"

namespace OrvikCore::Game {
namespace {

// A run's subscriptions end with the next reset, and each close logs that run's outcome once.
TEST(RVResultModelTest, ResetClearsTheRunAndLogsTheOutcomeAtClose) {
    Eng::LogCapture log;
    RVResultModel result;
    int closes = 0;
    result.onClose.On([&] { ++closes; });
    result.isEarn = true;
    result.earnAmount = 5;
    result.onClose.Dispatch();

    result.Reset();
    EXPECT_FALSE(result.isEarn);
    EXPECT_EQ(result.earnAmount, -1);
    // The second close reaches no caller, so `closes` stays at 1, yet it is still logged: the
    // model's own logging outlives Reset.
    result.onClose.Dispatch();

    EXPECT_EQ(closes, 1);
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{"RV closed. Earn: True. Amount: 5", "RV closed. Earn: False. Amount: -1"}));
}

TEST(InterstitialResultModelTest, ResetRemovesEverySubscription) {
    InterstitialResultModel result;
    int calls = 0;
    result.onRun.On([&] { ++calls; });
    result.onOpen.On([&] { ++calls; });
    result.onInterstitialClick.On([&] { ++calls; });
    result.onClose.On([&] { ++calls; });
    // Nothing is dispatched before the reset, so a single surviving subscription of the four would
    // make `calls` non-zero.
    result.Reset();
    result.onRun.Dispatch();
    result.onOpen.Dispatch();
    result.onInterstitialClick.Dispatch();
    result.onClose.Dispatch();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace OrvikCore::Game
