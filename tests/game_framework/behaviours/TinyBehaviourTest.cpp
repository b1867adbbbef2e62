/*
 * Runs a component through whole engine frames and checks when its UpdateSelf is called and how
 * much time it is handed. Both tests build an engine first, create probes through MakeProbe and
 * then call Step; the probes only tally what they receive, and the assertions read the tallies
 * afterwards.
 */
#include "game_framework/behaviours/TinyBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

using namespace OrvikCore::Game;
using OrvikCore::Tools::UpdateMethod;

namespace {

struct Probe : TinyBehaviourUpdate {
    float total = 0;
    int calls = 0;
    // Latches once a call falls inside a fixed step, so later calls outside one can't hide it.
    bool sawFixedStep = false;
    // Borrowed and optional: null records nothing, otherwise the vector must outlive the last
    // Step.
    std::vector<std::string>* order = nullptr;
    void UpdateSelf(float dt) override {
        total += dt;
        ++calls;
        sawFixedStep = sawFixedStep || Eng::Time::inFixedTimeStep();
        if (order) order->push_back(name());
    }
};

Probe* MakeProbe(const char* name, UpdateMethod method, bool independent) {
    auto* p = Eng::SceneObject::Create(name)->AddComponent<Probe>();
    p->SetUpdateMethod(method);
    p->SetIndependentUpdate(independent);
    return p;
}

struct PassCase {
    UpdateMethod method;
    bool independent;
    float timeScale;
    int calls;     // over ten 0.1 s frames, fixed step 0.02
    float total;   // seconds handed to UpdateSelf
};

class TinyBehaviourPassTest : public ::testing::TestWithParam<PassCase> {
protected:
    Eng::Engine engine;
};

TEST_P(TinyBehaviourPassTest, UpdatesInTheChosenPassOnTheChosenClock) {
    const PassCase c = GetParam();
    Probe* p = MakeProbe("Probe", c.method, c.independent);
    Eng::Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < 10; ++i) engine.Step(0.1);
    EXPECT_EQ(p->calls, c.calls);
    EXPECT_NEAR(p->total, c.total, 1e-4);
    // A PhysicsStep case without calls, such as the paused one, leaves the flag false, hence the
    // extra condition on the call count.
    EXPECT_EQ(p->sawFixedStep, c.method == UpdateMethod::PhysicsStep && c.calls > 0);
}

// A paused per-frame probe still gets its ten calls, the scaled one with a dt of 0. Fixed steps
// follow game time, so at scale 0 there are none, even for an independent probe.
INSTANTIATE_TEST_SUITE_P(
    Passes, TinyBehaviourPassTest,
    ::testing::Values(PassCase{UpdateMethod::None, false, 1, 0, 0}, PassCase{UpdateMethod::None, true, 1, 0, 0},
                      PassCase{UpdateMethod::EveryFrame, false, 0.5f, 10, 0.5f},
                      PassCase{UpdateMethod::EveryFrame, true, 0.5f, 10, 1.0f},
                      PassCase{UpdateMethod::LateInFrame, false, 0.5f, 10, 0.5f},
                      PassCase{UpdateMethod::LateInFrame, true, 0.5f, 10, 1.0f},
                      // Paused: the scaled one stands still, the independent one keeps going.
                      PassCase{UpdateMethod::EveryFrame, false, 0, 10, 0},
                      PassCase{UpdateMethod::EveryFrame, true, 0, 10, 1.0f},
                      PassCase{UpdateMethod::LateInFrame, true, 0, 10, 1.0f},
                      // 0.5 s of game time is 25 fixed steps, each 0.04 s of real time.
                      PassCase{UpdateMethod::PhysicsStep, false, 0.5f, 25, 0.5f},
                      PassCase{UpdateMethod::PhysicsStep, true, 0.5f, 25, 1.0f},
                      PassCase{UpdateMethod::PhysicsStep, true, 0, 0, 0}));

TEST(TinyBehaviourOrderTest, TheLatePassRunsAfterEveryFrameUpdates) {
    Eng::Engine engine;
    std::vector<std::string> order;
    // Late is created before Early, so creation order alone would give the opposite result. The
    // second Step shows that the order holds within a frame, not just on the first one.
    MakeProbe("Late", UpdateMethod::LateInFrame, false)->order = &order;
    MakeProbe("Early", UpdateMethod::EveryFrame, false)->order = &order;
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"Early", "Late", "Early", "Late"}));
}

}  // namespace
