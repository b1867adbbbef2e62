/*
 * Checks how a switchable controller keeps its activation and deactivation state lists, and when
 * its calls reach the internal hooks. A small subclass counts the hook runs, and a table of call
 * sequences compares those counts with the controller's own counters, once with repeated calls
 * denied and once with them allowed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"

using namespace OrvikCore::Game;
using ::testing::ElementsAre;

namespace {

class Switchable : public ControllerSwitchableByState {
public:
    int activations = 0;
    int deactivations = 0;

protected:
    void ActivateInternal() override { ++activations; }
    void DeactivateInternal() override { ++deactivations; }
};

TEST(ControllerSwitchableByStateTest, StateListsSkipDuplicatesWithAWarning) {
    Eng::LogCapture log;
    Switchable c;
    EXPECT_FALSE(c.HasActivationState("Play"));
    EXPECT_FALSE(c.HasDeactivationState("Play"));
    // The second Play is dropped with a warning, and Start after it is still added. MiniGame
    // repeated in a separate call warns in the same way, so the check is against the stored list
    // and not just within one call.
    c.AddActivationStates({"Play", "Play", "Start"});
    c.AddDeactivationStates({"MiniGame"});
    c.AddDeactivationStates({"MiniGame"});
    EXPECT_TRUE(c.HasActivationState("Play"));
    EXPECT_TRUE(c.HasActivationState("Start"));
    EXPECT_FALSE(c.HasActivationState("MiniGame"));
    EXPECT_TRUE(c.HasDeactivationState("MiniGame"));
    EXPECT_THAT(log.Messages(Eng::LogType::Warning),
                ElementsAre("Already has state Play", "Already has state MiniGame"));
}

struct CallCase {
    const char* name;
    bool denyMultipleCall;
    std::vector<char> calls;  // 'a' Activate, 'd' Deactivate
    int activations, deactivations;
    bool active;
};

class SwitchCalls : public ::testing::TestWithParam<CallCase> {};

TEST_P(SwitchCalls, CountAndRunTheInternalHooks) {
    Switchable c;
    c.SetDenyMultipleCall(GetParam().denyMultipleCall);
    for (char call : GetParam().calls) call == 'a' ? c.Activate() : c.Deactivate();
    EXPECT_EQ(c.activations, GetParam().activations);
    EXPECT_EQ(c.deactivations, GetParam().deactivations);
    EXPECT_EQ(c.activateCount(), GetParam().activations);
    EXPECT_EQ(c.deactivateCount(), GetParam().deactivations);
    EXPECT_EQ(c.isActive(), GetParam().active);
}

// With repeats denied, the calls a, a, d run the hooks 1 and 1 times, as the second a is dropped;
// with repeats allowed they run 2 and 1 times. A controller starts out inactive, so a leading d
// counts as a repeat: denied it leaves the count at 0, allowed it gives 1.
INSTANTIATE_TEST_SUITE_P(Controllers, SwitchCalls,
                         ::testing::Values(CallCase{"DeniedRepeats", true, {'a', 'a', 'd'}, 1, 1, false},
                                           CallCase{"AllowedRepeats", false, {'a', 'a', 'd'}, 2, 1, false},
                                           CallCase{"FirstDeactivateIsIgnored", true, {'d', 'a'}, 1, 0, true},
                                           CallCase{"FirstDeactivateCountsWhenAllowed", false, {'d'}, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
