/*
 * Checks the escape countdown of visitors: it runs while the controller is active, calls the
 * timer's action and then sends TimesUp, once, and is dropped without either if the visitor is
 * removed first. Collection and controller share one hub. Actions and the signal handler append to
 * the same list, so that list shows their order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/controllers/room/visitors/VisitorEscapeTimerController.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/support/FrameDriver.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

class VisitorEscapeTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        collection.hub = &hub;
        collection.Construct();
        timers.hub = &hub;
        timers.Construct();
        hub.Get<IASgnl::VisitorEscapeSignals::TimesUp>()->On(
            [this](VisitorCharacterModel* v) { events.push_back("TimesUp " + v->view->sceneObject()->name()); });
    }
    VisitorCharacterModel* NewVisitor(const std::string& name) {
        return collection.CreateModel(Eng::SceneObject::Create(name)->AddComponent<VisitorCharacterView>());
    }
    // Ticks as the room's kernel does, once per frame.
    void Frames(int count) {
        // Tick() takes no time step, so the frame is advanced first and the tick that follows
        // counts it.
        for (int i = 0; i < count; ++i) {
            frames();
            timers.Tick();
        }
    }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.1};
    OrvikSignals::SignalHub hub{"Hall"};
    VisitorCollection collection;
    VisitorEscapeTimerController timers;
    std::vector<std::string> events;
};

TEST_F(VisitorEscapeTimerTest, ATimerEscapesOnceInPlayWithItsActionFirst) {
    VisitorCharacterModel* a = NewVisitor("A");
    VisitorCharacterModel* b = NewVisitor("B");
    // At 0.1 s a frame, 0.05 s is left after three frames and the fourth runs it out. Lying
    // between two frame steps, 0.35 keeps rounding from shifting the result. The other timer's 10
    // s outlast the 14 active frames (1.4 s).
    timers.RunTimer(a, 0.35f, [&] { events.push_back("action A"); });
    timers.RunTimer(b, 10, [&] { events.push_back("action B"); });

    Frames(10);
    EXPECT_TRUE(events.empty()) << "inactive: nothing counts down";

    // No state machine runs here: the states are checked by name and Activate() is called by hand.
    ASSERT_TRUE(timers.HasActivationState("Play"));
    ASSERT_TRUE(timers.HasDeactivationState("MiniGame"));
    timers.Activate();
    Frames(3);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"action A", "TimesUp A"}));
    ASSERT_EQ(timers.timers().size(), 1u);
    Frames(10);
    EXPECT_EQ(events.size(), 2u) << "once";

    timers.StopTimer(b);
    EXPECT_TRUE(timers.timers().empty());
}

TEST_F(VisitorEscapeTimerTest, ARemovedVisitorsTimerGoesWithoutEscaping) {
    VisitorCharacterModel* a = NewVisitor("A");
    timers.RunTimer(a, 0.1f, [&] { events.push_back("action A"); });
    timers.Activate();
    // Removed before the first tick; the 5 frames (0.5 s) that follow would have run out a
    // surviving 0.1 s timer.
    collection.Remove(a);
    Frames(5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(timers.timers().empty());
}

}  // namespace
