/*
 * Exercises small scene components: timed destruction, placement on a circle, anchors fitted to
 * the screen's safe area, and a looping chain of tween animations. The components are configured
 * through public fields right after they are added, before the first engine step. Apart from the
 * circle mover, which is set by a direct call, they do their work as the engine steps.
 */
#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "signals_toolkit/animations/TweenAnimation.h"
#include "signals_toolkit/animations/TweenAnimationSequence.h"
#include "signals_toolkit/components/AutoDestroy.h"
#include "signals_toolkit/components/RadiusEdgeMover.h"
#include "signals_toolkit/components/ScreenSafeAreaCanvasAdapter.h"

namespace OrvikCore::Tools {
namespace {

class SceneComponentsTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

// Seconds until the object is gone, stepping 0.05 s.
double LifeOf(Eng::Engine& engine, Eng::SceneObject* object) {
    // A raw pointer could not tell that the object is gone; this reference turns false once it is
    // destroyed.
    Eng::Ref<Eng::SceneObject> ref(object);
    double t = 0.0;
    // The cap ends the loop for an object that is never destroyed. The result is then about 10 s,
    // beyond the upper bounds the callers accept.
    while (ref && t < 10.0) {
        engine.Step(0.05);
        t += 0.05;
    }
    return t;
}

TEST_F(SceneComponentsTest, AutoDestroyWithoutScalingGoesWithinItsDelayRange) {
    for (int seed = 1; seed <= 5; ++seed) {
        // Seeding makes the drawn delays repeatable, and several seeds try different points of the
        // range.
        Eng::Random::InitState(seed);
        auto* object = Eng::SceneObject::Create("Debris");
        auto* d = object->AddComponent<AutoDestroy>();
        d->scaleDown = false;
        const double life = LifeOf(engine, object);
        EXPECT_GE(life, 1.0 - 1e-9) << seed;
        // The delay is at most 3 s by default, but the end is noticed only at a step, up to 0.05 s
        // later. The tiny margin absorbs the rounding from adding up 0.05.
        EXPECT_LE(life, 3.05 + 1e-9) << seed;
    }
}

TEST_F(SceneComponentsTest, AutoDestroyShrinksAfterTheDelayThenGoes) {
    auto* object = Eng::SceneObject::Create("Debris");
    auto* d = object->AddComponent<AutoDestroy>();
    // Equal ends leave nothing to chance, so the moments below can be worked out exactly.
    d->destroyDelayMinMax = {0.5f, 0.5f};
    d->scaleDownDuration = 0.25f;
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
    engine.Step(0.375);  // half way through the shrink, which backs up a little first
    // The time is 0.625 s: 0.5 s of delay and 0.125 s of the 0.25 s shrink. InBack is still
    // negative at its midpoint, so the expected scale is above 1.
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f - static_cast<float>(Eng::Evaluate(Eng::Ease::InBack, 0.5)),
                1e-4f);
    // 0.125 s remain, which takes three steps of 0.05 s. The tolerance allows one step more or
    // less.
    EXPECT_NEAR(LifeOf(engine, object), 0.15, 0.051);
}

TEST_F(SceneComponentsTest, RadiusEdgeMoverPlacesOnTheCircle) {
    auto* mover = Eng::SceneObject::Create("Seat")->AddComponent<RadiusEdgeMover>();
    mover->angle = 90.0f;
    mover->radius = 2.0f;
    mover->offset = {1, 3, 0};
    mover->Set();
    // At 90 degrees the circle gives (0, 0, 2), since it lies in the xz plane and the angle runs
    // from x towards z. Adding the offset makes (1, 3, 2).
    const Eng::Vector3 p = mover->transform()->localPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 3.0f, 1e-5f);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
}

TEST_F(SceneComponentsTest, SafeAreaAnchorsThePanelAndTheStripAboveIt) {
    Eng::Screen::SetSize(1000, 2000);
    Eng::Screen::SetSafeArea({0, 100, 1000, 1700});
    auto* panel = Eng::SceneObject::Create("Safe")->AddComponent<Eng::RectTransform>();
    auto* filler = Eng::SceneObject::Create("Notch")->AddComponent<Eng::RectTransform>();
    auto* adapter = Eng::SceneObject::Create("Adapter")->AddComponent<ScreenSafeAreaCanvasAdapter>();
    adapter->safePanel = panel;
    adapter->unsafeAreaFillingOutImage = filler;
    engine.Step(0.01);  // its first frame
    // The safe area spans 100 to 1800 of 2000 px in height, hence 0.05 and 0.9. The filler takes
    // the strip from 0.9 to the top and leaves the one at the bottom alone.
    EXPECT_EQ(panel->anchorMin(), Eng::Vector2(0.0f, 0.05f));
    EXPECT_EQ(panel->anchorMax(), Eng::Vector2(1.0f, 0.9f));
    EXPECT_EQ(filler->anchorMin(), Eng::Vector2(0.0f, 0.9f));
    EXPECT_EQ(filler->anchorMax(), Eng::Vector2(1.0f, 1.0f));
}

TEST_F(SceneComponentsTest, TweenAnimationSequencePlaysItsAnimationsInOrderAndLoops) {
    auto* object = Eng::SceneObject::Create("Sign");
    auto* up = object->AddComponent<TweenAnimation>();
    up->endValue = {0, 1, 0};
    up->duration = 0.5f;
    up->ease = Eng::Ease::Linear;
    auto* down = object->AddComponent<TweenAnimation>();
    down->endValue = {0, 0, 0};
    down->duration = 0.5f;
    down->ease = Eng::Ease::Linear;
    auto* sequence = object->AddComponent<TweenAnimationSequence>();
    // The order in this list, not the order in which the components were added, is meant to decide
    // what plays first, so it is filled before the first step.
    sequence->_animations = {up, down};
    engine.Step(0.25);
    EXPECT_NEAR(object->transform()->localPosition().y, 0.5f, 1e-5f);
    engine.Step(0.5);
    EXPECT_NEAR(object->transform()->localPosition().y, 0.5f, 1e-5f);
    engine.Step(0.5);  // the second loop, going up again
    EXPECT_NEAR(object->transform()->localPosition().y, 0.5f, 1e-5f);
    // 1.25 s have passed and one round lasts 1 s, so a sequence without a loop would have ended by
    // now.
    EXPECT_TRUE(sequence->sequence().IsActive());
}

}  // namespace
}  // namespace OrvikCore::Tools
