/*
 * Checks that a camera shake is repeatable, bounded and scalable, and that a brain shows it on the
 * real camera. Most tests advance a noise component by hand in fixed steps and collect its offsets
 * in one flat list, so that whole runs can be compared. The last test lets the engine do the
 * stepping and compares the real camera's pose with one worked out from the offsets.
 */
#include "engine/camera/CameraNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Eng {
namespace {

class CameraNoiseTest : public ::testing::Test {
protected:
    Engine engine;

    // Every call makes a new component, so each run starts from the beginning of its curve. The
    // six amplitudes all differ, which ties each limit to its own channel.
    CameraNoise* MakeNoise(int seed) {
        auto* n = SceneObject::Create("Noise")->AddComponent<CameraNoise>();
        n->seed = seed;
        n->positionAmplitude = {1, 2, 3};
        n->rotationAmplitude = {4, 5, 6};
        n->frequency = 1.5f;
        return n;
    }
    // Position and rotation offsets after each of `steps` advances of dt.
    static std::vector<float> Run(CameraNoise& n, int steps, float dt) {
        std::vector<float> out;
        for (int i = 0; i < steps; ++i) {
            n.Advance(dt);
            const Vector3 p = n.positionOffset();
            const Vector3 r = n.rotationOffset();
            // Six values per step, so entry i belongs to channel i % 6 and step i / 6.
            out.insert(out.end(), {p.x, p.y, p.z, r.x, r.y, r.z});
        }
        return out;
    }
};

TEST_F(CameraNoiseTest, TheSameSeedRepeatsTheSameShakeAndAnotherSeedDoesNot) {
    const std::vector<float> first = Run(*MakeNoise(7), 40, 0.05f);
    // Exact equality is meant: the curve depends on the seed, the settings and the steps alone.
    EXPECT_EQ(Run(*MakeNoise(7), 40, 0.05f), first);
    EXPECT_NE(Run(*MakeNoise(8), 40, 0.05f), first);

    // It shakes, smoothly, on every channel and within the amplitudes.
    const float amplitude[] = {1, 2, 3, 4, 5, 6};
    for (int channel = 0; channel < 6; ++channel) {
        float largest = 0.0f;
        for (std::size_t i = channel; i < first.size(); i += 6) {
            largest = std::max(largest, std::fabs(first[i]));
            EXPECT_LE(std::fabs(first[i]), amplitude[channel]);
            // The entry six places back is the same channel one step earlier; the first step has
            // none.
            if (i >= 6) {
                EXPECT_LT(std::fabs(first[i] - first[i - 6]), amplitude[channel] * 0.5f);
            }
        }
        // A channel stuck at zero would pass both limits above, so each must also reach 5 % of its
        // amplitude, for example 0.3 on the last one.
        EXPECT_GT(largest, amplitude[channel] * 0.05f) << "channel " << channel;
    }
}

TEST_F(CameraNoiseTest, GainsScaleTheAmplitudeAndTheSpeed) {
    const std::vector<float> base = Run(*MakeNoise(3), 20, 0.1f);

    CameraNoise* louder = MakeNoise(3);
    louder->amplitudeGain = 2.5f;
    const std::vector<float> loud = Run(*louder, 20, 0.1f);
    for (std::size_t i = 0; i < base.size(); ++i) EXPECT_NEAR(loud[i], base[i] * 2.5f, 1e-5f);

    // Twice the frequency gain covers the same curve in half the time.
    CameraNoise* faster = MakeNoise(3);
    faster->frequencyGain = 2.0f;
    const std::vector<float> fast = Run(*faster, 20, 0.05f);
    // Both runs can be compared index by index, because 0.05 s at gain 2 covers as much of the
    // curve as 0.1 s at gain 1.
    for (std::size_t i = 0; i < base.size(); ++i) EXPECT_NEAR(fast[i], base[i], 1e-5f);

    CameraNoise* still = MakeNoise(3);
    still->amplitudeGain = 0.0f;
    for (float v : Run(*still, 20, 0.1f)) EXPECT_EQ(v, 0.0f);
}

TEST_F(CameraNoiseTest, TheBrainShowsTheShakeAboutTheCamerasOwnAxes) {
    SceneObject* real = SceneObject::Create("Main Camera");
    real->AddComponent<Camera>();
    real->AddComponent<CameraBrain>();
    SceneObject* o = SceneObject::Create("Shaky");
    o->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    o->AddComponent<VirtualCamera>();
    CameraNoise* noise = o->AddComponent<CameraNoise>();
    noise->positionAmplitude = {0.5f, 0.5f, 0.5f};
    noise->rotationAmplitude = {2, 2, 2};
    noise->seed = 11;

    engine.Step(0.3);
    const Vector3 offset = noise->positionOffset();
    // With a zero offset the comparisons below would hold even if no shake were applied.
    ASSERT_GT(offset.magnitude(), 0.0f);
    // The offset is turned by the virtual camera's rotation first. With a yaw of 90 degrees, an
    // offset along its own z moves the real camera along the world's x.
    const Vector3 expected = Vector3{1, 2, 3} + Quaternion::Euler(0, 90, 0) * offset;
    EXPECT_NEAR((real->transform()->position() - expected).magnitude(), 0.0f, 1e-4f);
    // The shake stands on the right of the product, so it turns about the camera's own axes and
    // not the world's.
    EXPECT_EQ(real->transform()->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(noise->rotationOffset()));

    noise->amplitudeGain = 0.0f;  // a shake that has faded leaves the camera still
    engine.Step(0.1);
    EXPECT_NEAR((real->transform()->position() - Vector3{1, 2, 3}).magnitude(), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace Eng
