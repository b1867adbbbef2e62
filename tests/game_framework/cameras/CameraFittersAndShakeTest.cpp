/*
 * Checks the camera shake and two camera fitters against values worked out by hand. The fixture
 * wires the camera controller and the shake directly, without a container, and steps the engine in
 * 0.05 s frames. Shake tests read the noise gain after a number of frames; fitter tests either
 * call UpdateSelf themselves or let a frame do it, then compare the camera's position.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game_framework/cameras/CameraFitterByWorldWidth.h"
#include "game_framework/cameras/CameraFitterZByScreenRatio.h"
#include "game_framework/cameras/VCamMainShakeController.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "game_framework/cameras/VirtualCameraId.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using OrvikCore::Tools::UpdateMethod;
using TestSupport::ExpectNear;

namespace {

class CameraHelpersTest : public ::testing::Test {
protected:
    // The main virtual camera, with noise at rest or without any, and the shake over it.
    Eng::CameraNoise* MakeShakeOverMain(bool withNoise) {
        Eng::SceneObject* o = Eng::SceneObject::Create("Main");
        o->AddComponent<Eng::VirtualCamera>();
        Eng::CameraNoise* noise = withNoise ? o->AddComponent<Eng::CameraNoise>() : nullptr;
        // Starts the gain at zero, so a value read later comes from the shake.
        if (noise) noise->amplitudeGain = 0.0f;
        auto* id = o->AddComponent<VirtualCameraId>();
        id->SetId("Main");
        cameras.Construct({id});
        // The shake needs its controller before Construct runs, and the controller has registered
        // "Main" by then.
        shake.virtualCameraController = &cameras;
        shake.Construct();
        return noise;
    }

    // Declared first and so destroyed last: the controller and the shake go away while the engine
    // still exists.
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.05};
    VirtualCameraController cameras;
    VCamMainShakeController shake;
};

struct ZFitter : CameraFitterZByScreenRatio {
    void Set(float lowerRatio, float upperRatio, float lowerZ, float upperZ) {
        // Differs from the object's starting position on all three axes, so a fit that ran can be
        // told from one that didn't.
        _originalPosition = {1, 2, 3};
        _lowerRatio = lowerRatio;
        _upperRatio = upperRatio;
        _lowerOffsetZ = lowerZ;
        _upperOffsetZ = upperZ;
    }
};

TEST_F(CameraHelpersTest, ShakeStartsAtTheIntensityAndFallsLinearlyToZeroInGameTime) {
    Eng::CameraNoise* noise = MakeShakeOverMain(true);
    shake.Shake(2.0f, 0.5f);
    // 5 x 0.05 s is half of the 0.5 s shake, so the gain is 2 x (1 - 0.25 / 0.5) = 1.
    frames(5);
    EXPECT_NEAR(noise->amplitudeGain, 1.0f, 1e-3f);
    Eng::Time::SetTimeScale(0.0f);  // game time: the shake waits while paused
    // Another 0.2 s on real time would have brought the gain down to 0.2.
    frames(4);
    EXPECT_NEAR(noise->amplitudeGain, 1.0f, 1e-3f);
    Eng::Time::SetTimeScale(1.0f);
    shake.Shake(4.0f, 0.5f);  // a new shake replaces the one under way
    // Counted from the new shake's own start: 4 x (1 - 0.25 / 0.5) = 2.
    frames(5);
    EXPECT_NEAR(noise->amplitudeGain, 2.0f, 1e-3f);
    frames(5);
    // The end value has to be zero itself, not merely close, or the camera would keep trembling
    // slightly.
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(CameraHelpersTest, ShakingAMainCameraWithoutNoiseIsLogged) {
    MakeShakeOverMain(false);
    // Opened after the setup, so the one expected message comes from the Shake call.
    Eng::LogCapture log;
    shake.Shake(1.0f, 0.5f);
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"The main virtual camera has no noise to shake."});
}

TEST_F(CameraHelpersTest, TheWidthFitterKeepsAtLeastTheMinimumWidthInView) {
    struct Case {
        const char* name;
        float width, minWidth, multiplier, aspect, yaw;
        float height;
    };
    // The expected height is the larger of width and minWidth, times the multiplier, divided by
    // the aspect: 10 / 0.5 = 20, 12 / 0.5 = 24 and 10 x 1.5 / 0.75 = 20.
    const Case cases[] = {
        {"defaults", 6, 10, 1, 0.5f, 0, 20},
        {"a wider width than the minimum", 12, 10, 1, 0.5f, 0, 24},
        {"a multiplier, turned", 6, 10, 1.5f, 0.75f, 90, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Eng::SceneObject* o = Eng::SceneObject::Create("Camera");
        o->transform()->SetRotation(Eng::Quaternion::Euler(0, c.yaw, 0));
        auto* camera = o->AddComponent<Eng::Camera>();
        camera->fieldOfView = 60;
        camera->SetAspect(c.aspect);
        auto* fitter = o->AddComponent<CameraFitterByWorldWidth>();
        fitter->cam = camera;
        fitter->centerX = 2;
        fitter->width = c.width;
        fitter->minWidth = c.minWidth;
        fitter->multiplier = c.multiplier;
        fitter->UpdateSelf();
        // Half the height over the tangent of half the 60 degree field of view.
        const float distance = c.height * 0.5f / std::tan(30.0f * Eng::Mathf::Deg2Rad);
        EXPECT_NEAR(fitter->frustumHeight(), c.height, 1e-4f);
        EXPECT_NEAR(fitter->distance(), distance, 1e-3f);
        // The camera backs away from (centerX, 0, 0) against its own forward direction, so the yaw
        // of 90 in the last case moves it along x instead of z.
        ExpectNear(o->transform()->position(), Eng::Vector3(2, 0, 0) - o->transform()->forward() * distance, 1e-3f);
    }
    // Pins the formula used for the expected distance to a plain number: 10 / 0.5774 = 17.32.
    EXPECT_NEAR(20 * 0.5f / std::tan(30.0f * Eng::Mathf::Deg2Rad), 17.32f, 1e-2f);
}

TEST_F(CameraHelpersTest, FittersRefitInThePassTheirUpdateMethodSelects) {
    // A ratio of 0.5 equals the lower ratio set below, where the z offset is 0, so a fit gives
    // exactly the original position.
    Eng::Screen::SetSize(1000, 2000);
    Eng::SceneObject* o = Eng::SceneObject::Create("Camera");
    auto* fitter = o->AddComponent<ZFitter>();
    fitter->Set(0.5f, 1.0f, 0.0f, -4.0f);
    frames(1);  // None: only on demand
    ExpectNear(o->transform()->localPosition(), {0, 0, 0});
    for (UpdateMethod method : {UpdateMethod::EveryFrame, UpdateMethod::LateInFrame, UpdateMethod::PhysicsStep}) {
        // Moves the object away from the fitted place, so each method has to fit it again by
        // itself.
        o->transform()->SetLocalPosition({0, 0, 0});
        fitter->SetUpdateMethod(method);
        frames(1);
        SCOPED_TRACE(static_cast<int>(method));
        ExpectNear(o->transform()->localPosition(), {1, 2, 3});
    }
}

TEST_F(CameraHelpersTest, TheRatioFitterMapsTheScreenRatioOntoTheOffsetClamped) {
    struct Case {
        int width, height;
        float z;
    };
    // Ratios from 0.5 to 1 map to offsets from 0 to -4, added to the original z of 3. For 750 x
    // 1000 the ratio 0.75 is halfway: 3 - 2 = 1. Ratios of 2 and 0.4 lie outside the range and
    // take the nearer end, -1 and 3.
    const Case cases[] = {{1000, 2000, 3}, {750, 1000, 1}, {1000, 1000, -1}, {2000, 1000, -1}, {400, 1000, 3}};
    Eng::SceneObject* o = Eng::SceneObject::Create("Camera");
    auto* fitter = o->AddComponent<ZFitter>();
    fitter->Set(0.5f, 1.0f, 0.0f, -4.0f);
    for (const Case& c : cases) {
        Eng::Screen::SetSize(c.width, c.height);
        // One fitter serves all the cases, so the offset must be added to the stored original
        // position; added to the current one it would pile up.
        fitter->UpdateSelf();
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ExpectNear(o->transform()->localPosition(), {1, 2, c.z});
    }
}

}  // namespace
