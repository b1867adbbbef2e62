/*
 * Checks ready-made tweens for pulsing, shaking, moving along a parabola and fading volume by
 * stepping an engine and sampling the target between frames. Most expectations are exact values at
 * chosen moments, so they depend on the easing as well as on the end points. The fixture supplies
 * one fresh target object per test, and the tests also check what happens to a tween when its
 * target is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "signals_toolkit/animations/PathMoveAnimations.h"
#include "signals_toolkit/animations/PulseAnimations.h"
#include "signals_toolkit/animations/ShakeAnimations.h"
#include "signals_toolkit/animations/TweenExtensions.h"
#include "tests/support/FrameDriver.h"

namespace OrvikCore::Tools {
namespace {

using Eng::Vector3;

class TweenPresetsTest : public ::testing::Test {
protected:
    void SetUp() override { object = Eng::SceneObject::Create("Target"); }
    Eng::Transform* transform() { return object->transform(); }
    Eng::Engine engine;
    TestSupport::FrameDriver frames;
    Eng::SceneObject* object = nullptr;
};

TEST_F(TweenPresetsTest, PulseGoesUpAndBackInHalvesFromFromScale) {
    transform()->SetLocalScale({3, 3, 3});  // larger than the pulse: it still starts from fromScale
    Eng::Sequence pulse = PulseAnimations::PulseScaleDefault(transform(), 1.0f, 1.2f, 0.5f);
    // Read before any frame has run: the call itself must already have put the scale at fromScale.
    EXPECT_FLOAT_EQ(transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(pulse.Duration(), 0.5f);
    frames.Run(0.125);  // half way up, with the default OutQuad
    // The way up lasts 0.25 s, so this is its midpoint. OutQuad gives 1 - 0.5 * 0.5 = 0.75 there,
    // and the scale is 1 + 0.2 * 0.75 = 1.15.
    EXPECT_NEAR(transform()->localScale().y, 1.0f + 0.2f * 0.75f, 1e-5f);
    frames.Run(0.125);
    EXPECT_NEAR(transform()->localScale().z, 1.2f, 1e-5f);
    frames.Run(0.25);
    EXPECT_NEAR(transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenPresetsTest, PulseIsKnownByTheTransformAndDiesWithItsObject) {
    PulseAnimations::PulseScaleDefault(transform(), 1.0f, 1.5f, 1.0f);
    EXPECT_TRUE(Eng::Tweens::IsTweening(transform()));
    // The way up and the way back count as one tween, because they sit in a single sequence.
    EXPECT_EQ(Eng::Tweens::Kill(transform()), 1);

    Eng::Sequence again = PulseAnimations::PulseScaleDefault(transform(), 1.0f, 1.5f, 1.0f);
    frames.Run(0.1);
    Eng::Object::Destroy(object);
    frames.Run(0.1);
    EXPECT_FALSE(again.IsActive());
}

// The z angle after each step, read the short way around.
std::vector<float> RecordZ(Eng::Engine& engine, Eng::Transform* t, double dt, int steps) {
    std::vector<float> zs;
    for (int i = 0; i < steps; ++i) {
        engine.Step(dt);
        // A stored angle of 355 is recorded as -5, which lets the results be compared with signed
        // expectations.
        zs.push_back(Eng::Mathf::DeltaAngle(0.0f, t->localEulerAngles().z));
    }
    return zs;
}

TEST_F(TweenPresetsTest, ShakeRotationStepsOutAndBackOnTheExactBeats) {
    transform()->SetLocalEulerAngles({10, 20, 0});
    int id = 0;
    Eng::Sequence seq = ShakeAnimations::ShakeLocalRotationZ(transform(), 5.0f, 0.4f, 3.0f, {}, &id);
    // Steps of 3: -, +, -, +, -, back: a quarter, four halves and a quarter of 0.4 s.
    EXPECT_NEAR(seq.Duration(), 1.0f, 1e-6f);
    const std::vector<float> beats = RecordZ(engine, transform(), 0.1, 10);
    // Samples fall every 0.1 s. The first quarter ends at -5; the next swing takes 0.2 s, and its
    // midpoint reads -5 + 10 * 0.75 = 2.5 rather than 0, because the swings ease out. The last
    // quarter returns from -5 to 0.
    const std::vector<float> expected = {-5, 2.5f, 5, -2.5f, -5, 2.5f, 5, -2.5f, -5, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(beats[i], expected[i], 1e-3f) << "step " << i;
    EXPECT_NEAR(transform()->localEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(transform()->localEulerAngles().y, 20.0f, 1e-3f);
}

// One expected shake. With the step count rounded up to n, and at least 1, there are two quarter
// swings and 2n - 2 half swings, so the length is n - 0.5 step durations with n swings out. For
// example, 2.5 steps become 3, which gives 2.5 durations and 3 swings.
struct StepCountCase {
    float steps;
    float duration;  // in step durations
    int outs;        // swings to start - offset
};

TEST_F(TweenPresetsTest, ShakeStepCountRoundsUp) {
    const std::vector<StepCountCase> cases = {{1.0f, 0.5f, 1}, {2.5f, 2.5f, 3}, {3.0f, 2.5f, 3}, {0.0f, 0.5f, 1}};
    for (const auto& c : cases) {
        // All cases share one transform, so nothing from the previous case may still be writing to
        // it when the position is reset.
        Eng::Tweens::KillAll();
        transform()->SetLocalPosition({1, 0, 0});
        int outs = 0;
        bool atOut = false;
        Eng::Sequence seq = ShakeAnimations::ShakeLocalPositionX(transform(), 0.5f, 1.0f, c.steps);
        EXPECT_NEAR(seq.Duration(), c.duration, 1e-6f) << c.steps;
        // Covers 4 s, while the longest case lasts 2.5 s. The turning points, at 0.25 s and then
        // every 1 s, fall on multiples of the 0.01 s frame, so a sample lands on each.
        for (int i = 0; i < 400; ++i) {
            frames.Run(0.01);
            const bool out = std::fabs(transform()->localPosition().x - 0.5f) < 1e-4f;
            // Counts only the moment of arrival, so several samples in a row close to the turning
            // point make one swing.
            if (out && !atOut) ++outs;
            atOut = out;
        }
        EXPECT_EQ(outs, c.outs) << c.steps;
        EXPECT_NEAR(transform()->localPosition().x, 1.0f, 1e-5f);
    }
}

TEST_F(TweenPresetsTest, ShakeAppendsToAGivenSequence) {
    Eng::Sequence seq = Eng::Tweens::NewSequence().AppendInterval(0.5f);
    Eng::Sequence same = ShakeAnimations::ShakeLocalRotationZ(transform(), 5.0f, 0.1f, 10.0f, seq);
    EXPECT_TRUE(same == seq);
    // Ten steps give 2 * 10 - 2 = 18 half swings. In numbers: 0.5 + 0.025 + 0.9 + 0.025 = 1.45 s.
    EXPECT_NEAR(seq.Duration(), 0.5f + 0.1f / 4 + 18 * 0.1f / 2 + 0.1f / 4, 1e-5f);
}

TEST_F(TweenPresetsTest, ParabolaPassesAboveTheMidpointAndLands) {
    transform()->SetPosition({0, 0, 0});
    float highest = 0.0f;
    // Starts far above any real distance, so the first sample replaces it.
    float closestToMiddle = 1e9f;
    PathMoveAnimations::ParabolaYMove(transform(), {4, 2, 0}, 1.0f, 1.0f, 10)
        .SetEase(Eng::Ease::Linear)
        .OnUpdate([&] {
            const Vector3 p = transform()->position();
            highest = std::max(highest, p.y);
            closestToMiddle = std::min(closestToMiddle, Vector3::Distance(p, {2, 4, 0}));  // y 1 + 2 + 1
        });
    // 200 frames of 0.005 s make up the full second, fine enough for one sample to come within
    // 0.05 of the middle point.
    frames.Run(0.005, 200);
    EXPECT_LT(closestToMiddle, 0.05f);
    EXPECT_GE(highest, 4.0f - 1e-3f);
    const Vector3 end = transform()->position();
    EXPECT_NEAR(end.x, 4.0f, 1e-5f);
    EXPECT_NEAR(end.y, 2.0f, 1e-5f);
}

TEST_F(TweenPresetsTest, LocalParabolaWorksInTheParentsSpace) {
    Eng::SceneObject* parent = Eng::SceneObject::Create("Parent");
    parent->transform()->SetPosition({100, 0, 0});
    transform()->SetParent(parent->transform(), false);
    PathMoveAnimations::ParabolaYLocalMove(transform(), {0, 0, 2}, 0.5f, 0.5f, 5);
    frames.Run(0.5);
    const Vector3 p = transform()->position();
    // The target was given as x 0, so 100 can only come from the parent. A move written in world
    // space would end at 0.
    EXPECT_NEAR(p.x, 100.0f, 1e-4f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
}

TEST_F(TweenPresetsTest, VolumeFadesFromTheCurrentVolume) {
    auto* source = object->AddComponent<Eng::AudioSource>();
    source->volume = 0.8f;
    TweenExtensions::Volume(source, 0.0f, 1.0f).SetEase(Eng::Ease::Linear);
    frames.Run(0.5);
    EXPECT_NEAR(source->volume, 0.4f, 1e-5f);
    // Removes only the component while its object lives on. The frames below run past the fade's
    // planned end at 1 s, so the tween has to let go of the source by itself.
    Eng::Object::Destroy(source);
    frames.Run(0.25);
    frames.Run(0.5);  // nothing left to write to
}

}  // namespace
}  // namespace OrvikCore::Tools
