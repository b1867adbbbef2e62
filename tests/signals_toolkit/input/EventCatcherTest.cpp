/*
 * Covers the catcher's list of pointers and the swipe catcher that listens to its signals. The
 * first test calls the pointer handlers directly and watches the list, the signals and the effect
 * of a blocker. The swipe tests dispatch onDown and onUp themselves, advance time with engine.Step
 * and take samples by calling Tick. They keep one shared pointer event, and changing its position
 * between ticks is what moves the finger.
 */
#include "signals_toolkit/input/EventCatcher.h"
#include "signals_toolkit/input/SwipeEventCatcher.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Tools {
namespace {

using Eng::PointerEventData;
using Eng::Vector2;

class EventCatcherTest : public ::testing::Test {
protected:
    Eng::Engine engine;
    EventCatcher* catcher = nullptr;
    void SetUp() override {
        Eng::Screen::SetSize(1080, 1920);
        auto* canvas = Eng::SceneObject::Create("Canvas");
        canvas->AddComponent<Eng::RectTransform>();
        canvas->AddComponent<Eng::Canvas>();
        auto* o = Eng::SceneObject::Create("Catcher", canvas->transform());
        auto* rt = o->AddComponent<Eng::RectTransform>();
        // Anchors in opposite corners with no size delta stretch the catcher over its parent,
        // which gives the width of 1080 checked later.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        catcher = o->AddComponent<EventCatcher>();
    }
    static PointerEventData Pointer(int id, Vector2 p) {
        PointerEventData e;
        e.pointerId = id;
        e.position = p;
        return e;
    }
};

TEST_F(EventCatcherTest, BlockersSilenceEverythingAndKeepThePointerList) {
    int downs = 0, ups = 0;
    catcher->onDown.On([&](PointerEvent) { ++downs; });
    catcher->onUp.On([&](PointerEvent) { ++ups; });
    auto a = Pointer(0, {1, 1}), b = Pointer(1, {2, 2});
    catcher->OnPointerDown(a);
    catcher->OnPointerDown(b);
    catcher->OnPointerDown(a);  // same id again: no second entry, still a signal
    EXPECT_EQ(catcher->pointerCount(), 2);
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(catcher->GetPointer(1)->pointerId, 1);
    // Two entries are held, so position 2 is past the end and gives null.
    EXPECT_EQ(catcher->GetPointer(2), nullptr);

    int token = 0;
    // One entry in the list is enough to block, whatever it points to.
    catcher->blockers.push_back(&token);
    catcher->OnPointerUp(a);
    EXPECT_EQ(ups, 0);
    // The blocked release was not recorded either, so pointer 0 stays listed until the release is
    // repeated below.
    EXPECT_EQ(catcher->pointerCount(), 2);
    catcher->blockers.clear();
    catcher->OnPointerUp(a);
    EXPECT_EQ(ups, 1);
    // The argument is a position in the list, not a pointer id: with pointer 0 gone, pointer 1 has
    // moved to the front.
    EXPECT_EQ(catcher->GetPointer(0)->pointerId, 1);
    EXPECT_FLOAT_EQ(catcher->width(), 1080);
    EXPECT_FLOAT_EQ(catcher->ratio(), 1);
}

TEST_F(EventCatcherTest, SwipeSpeedAndInertiaAfterRelease) {
    SwipeEventCatcher swipe;
    swipe.Construct(catcher);
    std::vector<Vector2> seen;
    swipe.AddListener([&](Vector2 v) { seen.push_back(v); }, 5.0f, 1.0f);

    auto p = std::make_shared<PointerEventData>(Pointer(0, {100, 100}));
    catcher->onDown.Dispatch(p);
    EXPECT_TRUE(swipe.isPressed);
    engine.Step(0.02);
    p->position = {150, 100};
    swipe.Tick();
    EXPECT_NEAR(swipe.swipeSpeed.x, 25.0f, 1e-3f);
    catcher->onUp.Dispatch(p);
    engine.Step(0.02);
    swipe.Tick();  // last sample (no movement), then inertia
    // At least three values: one from the tick while pressed and two from the single tick after
    // the release.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_NEAR(seen.back().x, 22.5f, 1e-3f);
    for (int i = 0; i < 200; ++i) {
        engine.Step(0.02);
        swipe.Tick();
    }
    // Four seconds of further steps bring the inertia down to zero.
    EXPECT_EQ(seen.back(), Vector2(0, 0));
}

TEST_F(EventCatcherTest, SwipeWithoutListenersIgnoresThePressAndAPausedFrameStaysFinite) {
    SwipeEventCatcher swipe;
    swipe.Construct(catcher);
    auto p = std::make_shared<PointerEventData>(Pointer(0, {0, 0}));
    catcher->onDown.Dispatch(p);
    EXPECT_FALSE(swipe.isPressed);

    swipe.AddListener([](Vector2) {}, 1.0f, 0.0f);
    // The earlier press was ignored for want of a listener, so adding one is not enough and the
    // press has to be sent again.
    catcher->onDown.Dispatch(p);
    // A time scale of 0 makes the frame's delta time 0 while the pointer still moves 40 units, so
    // dividing by that time would give infinity.
    Eng::Time::SetTimeScale(0);
    engine.Step(0.02);
    p->position = {40, 0};
    swipe.Tick();
    EXPECT_TRUE(std::isfinite(swipe.swipeSpeed.x));
    EXPECT_EQ(swipe.swipeSpeed, Vector2(0, 0));
}

}  // namespace
}  // namespace OrvikCore::Tools
