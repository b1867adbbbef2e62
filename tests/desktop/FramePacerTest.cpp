/*
 * Checks that the pacer holds frames back to its cap and limits the delta after a stall, then
 * steps an engine with that delta to count the fixed updates.
 */
#include "desktop/window/FramePacer.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Desktop {
namespace {

struct FixedCounter : Eng::Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(FramePacerTest, FramesWaitForTheCapAndAStallIsClampedToAFewFixedSteps) {
    FramePacer pacer(100);
    // Sets the starting point, so that the five timed calls each span a whole interval.
    pacer.Next();
    const auto start = std::chrono::steady_clock::now();
    // A cap of 100 means 0.01 s a frame; 0.0095 leaves half a millisecond of slack.
    for (int i = 0; i < 5; ++i) EXPECT_GE(pacer.Next(), 0.0095);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(49)) << "five frames at 100 Hz";

    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // a dragged window
    const double dt = pacer.Next();
    EXPECT_EQ(dt, FramePacer::kMaxDelta);
    Eng::Engine engine;
    auto* counter = Eng::SceneObject::Create("Body")->AddComponent<FixedCounter>();
    engine.Step(dt);
    EXPECT_EQ(counter->steps, 5) << "0.1 s of fixed steps of 0.02 s, not 20";
}

}  // namespace
}  // namespace Desktop
