/*
 * Checks that delayed calls run in due order on unscaled time, and that cancelling them or losing
 * their owner drops them. Calls are queued on the engine's own service, and a driver then steps
 * frames of 0.1 s, in which due calls run and write to a shared log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "tests/support/FrameDriver.h"

using ::testing::ElementsAre;

namespace {

class DelayedCallsTest : public ::testing::Test {
protected:
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.1};
    // Refers into the engine, so the engine must be declared before it.
    Eng::DelayedCalls& calls = engine.delayedCalls();
    std::vector<std::string> log;
};

TEST_F(DelayedCallsTest, RunInRealTimeAlsoWhilePaused) {
    Eng::Time::SetTimeScale(0.0f);
    // Queued late one first, so the order in the log comes from the due times: 0.15 s is reached
    // in frame 2 and 0.25 s in frame 3.
    calls.After(0.25, this, [&] { log.push_back("late " + std::to_string(Eng::Time::frameCount())); });
    calls.After(0.15, this, [&] { log.push_back("early " + std::to_string(Eng::Time::frameCount())); });
    frames(4);
    EXPECT_THAT(log, ElementsAre("early 2", "late 3"));
    EXPECT_EQ(calls.pendingCount(), 0u);
}

TEST_F(DelayedCallsTest, CancelByIdOrByOwner) {
    // Only the addresses matter, as owner keys.
    int a = 0, b = 0;
    const auto id = calls.After(0.1, &a, [&] { log.push_back("a1"); });
    calls.After(0.1, &a, [&] { log.push_back("a2"); });
    calls.After(0.1, &b, [&] { log.push_back("b"); });
    calls.Cancel(id);
    calls.After(0.1, &a, [&] { log.push_back("a3"); });
    calls.CancelAll(&a);
    frames(2);
    EXPECT_THAT(log, ElementsAre("b"));
}

TEST_F(DelayedCallsTest, CallOfAGoneOwnerIsDropped) {
    auto* object = Eng::SceneObject::Create("Owner");
    auto shared = std::make_shared<std::vector<std::string>>();
    // Both callbacks would touch freed memory if they ran.
    calls.After(0.1, *object, [object, this] { log.push_back(object->name()); });
    // Captures a raw pointer, since a shared one would keep the owner alive and defeat the test.
    calls.After(0.1, shared, [raw = shared.get()] { raw->push_back("ran"); });
    Eng::Object::DestroyImmediate(object);
    shared.reset();
    frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(calls.pendingCount(), 0u);
}

TEST_F(DelayedCallsTest, CallsAddedWhileRunningWaitForALaterFrame) {
    // The function captures itself by reference to queue itself again. With a delay of zero,
    // running new calls in the same frame would never end.
    std::function<void()> again = [&] {
        log.push_back("tick " + std::to_string(Eng::Time::frameCount()));
        calls.After(0.0, this, again);
    };
    calls.After(0.0, this, again);
    frames(3);
    EXPECT_THAT(log, ElementsAre("tick 1", "tick 2", "tick 3"));
}

}  // namespace
