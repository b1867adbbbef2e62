/*
 * Runs a hand-and-circle hint through its show, hide, move and touch animations and checks the
 * values at chosen moments. SetUp builds the hint under a canvas, gives it its two images and a
 * default position, and calls Init. Each test then starts an animation and lets the frame driver
 * advance in steps of 0.01. The waits end shortly before or after a step of the animation is due,
 * so the expectations depend on the durations inside the repeater.
 */
#include "signals_toolkit/input/EventCatcherRepeater.h"

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

namespace OrvikCore::Tools {
namespace {

class EventCatcherRepeaterTest : public ::testing::Test {
protected:
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.01};
    EventCatcherRepeater* hint = nullptr;
    Eng::CanvasGroup* group = nullptr;
    Eng::Image* circle = nullptr;
    Eng::Image* hand = nullptr;

    void SetUp() override {
        Eng::Screen::SetSize(1000, 2000);
        auto* canvas = Eng::SceneObject::Create("Canvas");
        canvas->AddComponent<Eng::RectTransform>();
        canvas->AddComponent<Eng::Canvas>();
        auto* o = Eng::SceneObject::Create("Hint", canvas->transform());
        o->AddComponent<Eng::RectTransform>();
        group = o->AddComponent<Eng::CanvasGroup>();
        hint = o->AddComponent<EventCatcherRepeater>();
        auto* c = Eng::SceneObject::Create("Circle", o->transform());
        c->AddComponent<Eng::RectTransform>();
        circle = c->AddComponent<Eng::Image>();
        auto* h = Eng::SceneObject::Create("Hand", o->transform());
        h->AddComponent<Eng::RectTransform>();
        hand = h->AddComponent<Eng::Image>();
        hint->_imgCircle = circle;
        hint->_imgHand = hand;
        hint->_defaultFromPosition = {-100, -200};
        // Called once the images are set, since after it the circle has to be inactive and fully
        // transparent, as the first test checks.
        hint->Init(nullptr);
    }
};

TEST_F(EventCatcherRepeaterTest, ShowAndHideAtOnceOrByFading) {
    EXPECT_FALSE(circle->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(circle->color.a, 0.0f);

    // Without fading the whole change happens inside the call, and the returned tween has nothing
    // left to run.
    EXPECT_FALSE(hint->Hide(false).IsActive());
    EXPECT_FALSE(hint->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(hint->Show(false).IsActive());
    EXPECT_TRUE(hint->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    EXPECT_TRUE(hint->Hide(true).IsActive());
    frames.Seconds(0.1f);
    // The object has to stay active while its alpha is still falling, or the fade would be cut
    // off.
    EXPECT_TRUE(hint->sceneObject()->activeSelf());
    EXPECT_GT(group->alpha, 0.0f);
    // 0.16 seconds in all: the fade is over, and only now is the object switched off.
    frames.Seconds(0.06f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(hint->sceneObject()->activeSelf());

    const Eng::Tween fadeIn = hint->Show(true);
    // Activation comes at once, before any frame, because an inactive object would not show the
    // fade.
    EXPECT_TRUE(hint->sceneObject()->activeSelf());
    frames.Seconds(0.16f);
    EXPECT_FALSE(fadeIn.IsActive());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(EventCatcherRepeaterTest, MovesJumpToTheirStartAndEndOnTheTarget) {
    // The cast holds because SetUp gave the hint a RectTransform.
    auto* rect = static_cast<Eng::RectTransform*>(hint->transform());
    hint->MoveToFromDefault({300, 400}, 0.5f);
    // No frame has run yet, so the jump to the default position is made inside the call.
    EXPECT_EQ(rect->anchoredPosition(), Eng::Vector2(-100, -200));
    frames.Seconds(0.51f);
    EXPECT_EQ(rect->anchoredPosition(), Eng::Vector2(300, 400));
    hint->MoveToDefault(0.2f);
    // Unlike the move above, this one starts from where the hint stands, so nothing jumps.
    EXPECT_EQ(rect->anchoredPosition(), Eng::Vector2(300, 400));
    frames.Seconds(0.21f);
    EXPECT_EQ(rect->anchoredPosition(), Eng::Vector2(-100, -200));
}

TEST_F(EventCatcherRepeaterTest, ATouchPressesTheHandFlashesTheCircleThenCallsBack) {
    int touches = 0;
    // The waits add up to this timeline: pressed at 0.16 seconds, still held at 0.30, circle gone
    // but hand not yet back at 0.46, finished at 0.56.
    hint->Touch([&] { ++touches; });
    EXPECT_TRUE(circle->sceneObject()->activeSelf());
    frames.Seconds(0.16f);
    EXPECT_NEAR(hand->transform()->localScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(circle->color.a, 1.0f, 1e-5f);
    frames.Seconds(0.14f);  // the pause
    EXPECT_NEAR(hand->transform()->localScale().x, 0.9f, 1e-5f);
    frames.Seconds(0.16f);  // the circle is out before the hand is back
    EXPECT_NEAR(circle->color.a, 0.0f, 1e-5f);
    EXPECT_LT(hand->transform()->localScale().x, 1.0f);
    // The callback waits for the hand to return, not merely for the circle to fade.
    EXPECT_EQ(touches, 0);
    frames.Seconds(0.1f);
    EXPECT_NEAR(hand->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(circle->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace OrvikCore::Tools
