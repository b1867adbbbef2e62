/*
 * Drives a joystick through the touch surface it listens to and checks the directions, deflection
 * and signals that come out. A press reaches the joystick at once through the surface's handlers,
 * while a finger's movement is read from the shared pointer event at the next tick. The fixture
 * therefore presses, changes the event's position, ticks and releases, and counts the down, drag
 * and up signals. Settings have to be filled in before the joystick is made, because they are
 * handed over at its construction.
 */
#include "game_framework/controllers/scene/JoystickController.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector2;
using Eng::Vector3;
using OrvikCore::Tools::EventCatcher;
using OrvikCore::Tools::PointerEvent;
using Stiffness = JoystickSettings::Stiffness;
using TestSupport::Near;

namespace {

// The scene's touch surface on a canvas, a joystick over it, and what its signals said.
class JoystickControllerTest : public ::testing::Test {
protected:
    JoystickControllerTest() {
        // The joystick gets its surface from the container, so the catcher is bound here, before
        // Make can instantiate one. With a radius of 100 and a canvas scale of 1, an offset of 50
        // pixels is a deflection of 0.5.
        auto* canvasObject = Eng::SceneObject::Create("Canvas");
        canvasObject->AddComponent<Eng::RectTransform>();
        canvas = canvasObject->AddComponent<Eng::Canvas>();
        auto* catcherObject = Eng::SceneObject::Create("EventCatcher", canvasObject->transform());
        catcherObject->AddComponent<Eng::RectTransform>();
        catcher = catcherObject->AddComponent<EventCatcher>();
        container.Bind<EventCatcher>().FromInstance(catcher);
        settings.radius = 100;
        settings.offsetToEnable = 5;
    }

    // A fresh joystick; the one before leaves the surface.
    JoystickController& Make() {
        // Without this the earlier joystick would go on handling presses of the shared surface and
        // add to the same counters.
        if (joystick) joystick->Deactivate();
        joystick = container.Instantiate<JoystickController>(settings);
        joystick->onDown.On([this] { ++downs; });
        joystick->onDrag.On([this] { ++drags; });
        joystick->onUp.On([this] { ++ups; });
        return *joystick;
    }
    PointerEvent Press(int id, Vector2 at) {
        auto e = std::make_shared<Eng::PointerEventData>();
        e->pointerId = id;
        e->position = at;
        catcher->OnPointerDown(*e);
        // The newest pointer is the last one on the surface. Callers keep this shared event, so a
        // later change of its position is what the joystick sees.
        return catcher->GetPointer(catcher->pointerCount() - 1);
    }
    void Release(const PointerEvent& e) { catcher->OnPointerUp(*e); }
    // The finger moves, then a frame ticks the joystick.
    void Move(const PointerEvent& e, Vector2 to) {
        e->position = to;
        joystick->Tick();
    }

    // Declared first, so the engine is built before the container and destroyed after it.
    Eng::Engine engine;
    Eng::Di::Container container;
    Eng::Canvas* canvas = nullptr;
    EventCatcher* catcher = nullptr;
    JoystickSettings settings;
    JoystickController* joystick = nullptr;
    int downs = 0, drags = 0, ups = 0;
};

TEST_F(JoystickControllerTest, CountsAsInUseOnlyOnceTheFingerHasTravelledTheOffsetToEnable) {
    settings.offsetToEnable = 20;
    JoystickController& j = Make();
    const PointerEvent finger = Press(0, {500, 500});
    EXPECT_TRUE(j.down());
    EXPECT_TRUE(Near(j.downPosition(), {500, 500}));

    // 19 of the 20 pixels needed: the direction is already 19 / 100 = 0.19, but neither down nor
    // drag is signalled yet.
    Move(finger, {519, 500});
    EXPECT_FALSE(j.enabled());
    EXPECT_TRUE(Near(j.screenDirection(), {0.19f, 0})) << "directions before the joystick counts as in use";
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(drags, 0);

    // The threshold is inclusive: exactly 20 pixels is enough. Down and the first drag are both
    // signalled in this one tick.
    Move(finger, {520, 500});
    EXPECT_TRUE(j.enabled());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(drags, 1);
    // The second move goes to the same place and still counts, since a drag is signalled on each
    // tick while the joystick is in use, not on each change of position.
    Move(finger, {530, 500});
    Move(finger, {530, 500});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(drags, 3);

    Release(finger);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(j.down());
    EXPECT_FALSE(j.enabled());
    EXPECT_EQ(j.pointerData(), nullptr);
    j.Tick();
    EXPECT_EQ(drags, 3) << "nothing drags after the release";
}

TEST_F(JoystickControllerTest, AFingerOutsideTheScaledRadiusDragsTheBaseWhenFollowing) {
    struct Case {
        bool follow;
        Vector2 base;
        int downs;
        float nextDeflection;
    };
    for (const Case& c : {Case{true, {600, 500}, 2, 1.0f}, Case{false, {500, 500}, 1, 1.5f}}) {
        SCOPED_TRACE(c.follow ? "following" : "not following");
        settings.followWhenOutside = c.follow;
        canvas->SetScaleFactor(2);
        // The counters belong to the fixture and run on across joysticks, so the second case has
        // to start from zero.
        downs = 0;
        JoystickController& j = Make();
        const PointerEvent finger = Press(0, {500, 500});
        // The radius on screen is 100 x 2 = 200 pixels, and the finger is 300 away, so the
        // unclamped value is 300 / 200 = 1.5. It is measured before the base follows; the clamped
        // value stops at 1 and the deviation at 200 pixels.
        Move(finger, {800, 500});
        EXPECT_FLOAT_EQ(j.deviationNormalizedUnclamped(), 1.5f);
        EXPECT_FLOAT_EQ(j.deviationNormalized(), 1.0f);
        EXPECT_FLOAT_EQ(j.deviation(), 200.0f);
        // When following, the base moves 100 pixels to 600, which leaves the finger exactly one
        // radius away, and the moved base signals down a second time.
        EXPECT_TRUE(Near(j.downPosition(), c.base));
        EXPECT_EQ(downs, c.downs);
        // The finger has not moved. Measured from the new base it is (800 - 600) / 200 = 1.0 away;
        // with a fixed base it stays at 1.5.
        j.Tick();
        EXPECT_FLOAT_EQ(j.deviationNormalizedUnclamped(), c.nextDeflection);
        Release(finger);
    }
}

// Angles count counter-clockwise from the origin; the bound vectors are built clockwise from screen
// up, so a direction past the lower bound takes the upper bound's vector and the other way round.
TEST_F(JoystickControllerTest, ClampsTheScreenDirectionWithTheBoundsVectorsSwapped) {
    struct Case {
        const char* name;
        Vector2 range;
        Vector2 offset;
        Vector2 expected;
    };
    const float h = 0.70710678f;
    // With screen up as origin, a push to the right has angle -90. For the range -30 to 60 that is
    // below the lower bound, so the result is the vector 60 degrees clockwise from up: (sin 60,
    // cos 60) = (0.866, 0.5). A push to the left has angle 90, is above 60 and gives (sin -30, cos
    // -30) = (-0.5, 0.866).
    const std::vector<Case> cases = {
        {"right, symmetric range: the nearest edge", {-45, 45}, {50, 0}, {h, h}},
        {"left, symmetric range: the nearest edge", {-45, 45}, {-50, 0}, {-h, h}},
        {"inside the range: unchanged", {-45, 45}, {30, 40}, {0.6f, 0.8f}},
        {"right, below -30: the vector of 60", {-30, 60}, {50, 0}, {0.8660254f, 0.5f}},
        {"left, above 60: the vector of -30", {-30, 60}, {-50, 0}, {-0.5f, 0.8660254f}},
        {"down counts as 180", {-30, 60}, {0, -50}, {-0.5f, 0.8660254f}},
        {"no offset counts as angle 0", {10, 60}, {0, 0}, {0.8660254f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.clampAngles = true;
        settings.origin = {0, 1};
        settings.angleMinMax = c.range;
        // Full stiffness gives unit vectors, so the expected values depend on the angle alone:
        // (30, 40) has length 50 and becomes (0.6, 0.8).
        settings.stiffness = Stiffness::Full;
        JoystickController& j = Make();
        const PointerEvent finger = Press(0, {500, 500});
        Move(finger, Vector2(500, 500) + c.offset);
        EXPECT_TRUE(Near(j.screenDirection(), c.expected));
        EXPECT_TRUE(Near(j.worldDirection(), {c.expected.x, 0, c.expected.y}));
        // The last direction has the opposite sign to the current one in each of these cases.
        EXPECT_TRUE(Near(j.lastScreenDirection(), -c.expected));
        Release(finger);
    }
}

// Screen up is world forward; how far the stick is pushed scales the outputs by the stiffness.
TEST_F(JoystickControllerTest, StiffnessDecidesWhichOutputsShrinkWithTheDeflection) {
    struct Case {
        Stiffness stiffness;
        Vector2 offset;
        Vector2 screen;
        Vector3 world;
        float deviation;
    };
    // At 50 of 100 pixels, None halves both directions, Semi halves the screen direction but keeps
    // the world direction at length 1, and Full keeps both at length 1 and reports the whole
    // radius of 100 as deviation. The vertical cases show the same for None and Semi at a quarter
    // of the radius.
    const std::vector<Case> cases = {
        {Stiffness::None, {50, 0}, {0.5f, 0}, {0.5f, 0, 0}, 50},  {Stiffness::Semi, {50, 0}, {0.5f, 0}, {1, 0, 0}, 50},
        {Stiffness::Full, {50, 0}, {1, 0}, {1, 0, 0}, 100},       {Stiffness::None, {0, 25}, {0, 0.25f}, {0, 0, 0.25f}, 25},
        {Stiffness::Semi, {0, -25}, {0, -0.25f}, {0, 0, -1}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Eng::EnumToString(c.stiffness) + " " + std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
        settings.stiffness = c.stiffness;
        JoystickController& j = Make();
        const PointerEvent finger = Press(0, {500, 500});
        Move(finger, Vector2(500, 500) + c.offset);
        EXPECT_TRUE(Near(j.screenDirection(), c.screen));
        EXPECT_TRUE(Near(j.worldDirection(), c.world));
        EXPECT_FLOAT_EQ(j.deviation(), c.deviation);
        Release(finger);
    }
}

TEST_F(JoystickControllerTest, TheNewestFingerDrivesAndAnyReleaseReleases) {
    JoystickController& j = Make();
    const PointerEvent first = Press(0, {100, 100});
    Move(first, {150, 100});
    ASSERT_TRUE(j.enabled());
    EXPECT_EQ(downs, 1);

    // The joystick is in use already, so the new finger moves the base and signals down during the
    // press itself, without a tick and without travelling the offset first.
    const PointerEvent second = Press(1, {600, 600});
    EXPECT_TRUE(Near(j.downPosition(), {600, 600}));
    EXPECT_EQ(downs, 2) << "the base moved under the new finger";
    EXPECT_TRUE(Near(j.screenDirection(), {0, 0}));
    // Both fingers move before the tick, in opposite directions, so the result tells which one is
    // read: the second is 50 pixels below its base, giving -0.5, while the first would have
    // pointed up.
    first->position = {100, 300};
    second->position = {600, 550};
    j.Tick();
    EXPECT_TRUE(Near(j.screenDirection(), {0, -0.5f})) << "the second finger steers";

    // The finger that lets go is not the one steering, yet the press ends, and the finger still on
    // the surface does not take over.
    Release(first);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(j.down());
    Move(second, {700, 700});
    EXPECT_TRUE(Near(j.screenDirection(), {0, -0.5f})) << "outputs change only while a finger is held";
    // One drag came from the first finger's move and one from the tick with both fingers down; the
    // move after the release added none.
    EXPECT_EQ(drags, 2);
}

TEST_F(JoystickControllerTest, SwitchedOffMidPressItSendsTheReleaseAndIgnoresTouchesUntilSwitchedOn) {
    settings.activateAtStart = false;
    // One string holds several states, separated by a comma, and each becomes a state of its own
    // in the activation list.
    settings.activateOnState = "Play,MiniGame";
    settings.deactivateOnState = "End";
    settings.defaultDirection = {1, 0};
    JoystickController& j = Make();
    EXPECT_FALSE(j.isActive());
    EXPECT_TRUE(j.HasActivationState("Play"));
    EXPECT_TRUE(j.HasActivationState("MiniGame"));
    EXPECT_TRUE(j.HasDeactivationState("End"));
    EXPECT_FALSE(j.HasActivationState("End"));

    PointerEvent finger = Press(0, {100, 100});
    EXPECT_FALSE(j.down()) << "inactive: no press";
    Release(finger);
    EXPECT_EQ(ups, 0);

    j.Activate();
    // Before any touch the last direction is the configured default.
    EXPECT_TRUE(Near(j.lastScreenDirection(), {1, 0}));
    finger = Press(1, {100, 100});
    Move(finger, {100, 200});
    ASSERT_TRUE(j.enabled());
    // The finger is still on the surface here, so the joystick has to signal up itself; otherwise
    // listeners would be left with an unfinished press.
    j.Deactivate();
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(j.down());
    EXPECT_FALSE(j.enabled());
    Move(finger, {300, 200});
    EXPECT_EQ(drags, 1) << "no drag from the dropped press";
    // The real release comes after the one sent on deactivation and must not signal up a second
    // time.
    Release(finger);
    EXPECT_EQ(ups, 1);
    // Deactivating also takes the joystick's handlers off the surface, so no listener is left
    // behind.
    EXPECT_EQ(catcher->onDown.count(), 0);
    EXPECT_EQ(catcher->onUp.count(), 0);
}

// Its touch handlers run before every other listener of the surface, so they see the press.
TEST_F(JoystickControllerTest, HandlesATouchBeforeTheSurfacesOtherListeners) {
    bool downWhenHeard = false;
    // This listener is added before the joystick exists, so plain registration order would run it
    // first and it would find the joystick not yet down.
    catcher->onDown.On([&](PointerEvent) { downWhenHeard = joystick && joystick->down(); });
    Make();
    Press(0, {10, 10});
    EXPECT_TRUE(downWhenHeard);
}

}  // namespace
