/*
 * Drives three camera components, a shake, a handheld sway and a two-finger pan and zoom, by
 * stepping the engine with fixed time steps. Input is fed in before a step and takes effect in it;
 * afterwards the tests read the camera's transform and lens values. The limits are checked along
 * the way or at the extremes, and the return to rest at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "signals_toolkit/camera/CameraShake.h"
#include "signals_toolkit/camera/HandheldCamera.h"
#include "signals_toolkit/camera/PanAndZoom.h"

namespace OrvikCore::Tools {
namespace {

class CameraBehavioursTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

TEST_F(CameraBehavioursTest, ShakeRunsDownByTheFactorThenSnapsBack) {
    auto* object = Eng::SceneObject::Create("Camera");
    object->transform()->SetLocalPosition({0, 5, -10});
    auto* shake = object->AddComponent<CameraShake>();
    shake->shakeDuration = 1.0f;
    shake->decreaseFactor = 2.0f;
    float furthest = 0.0f;
    int shaking = 0;
    for (int i = 0; i < 40; ++i) {
        engine.Step(0.025);
        const float d = Eng::Vector3::Distance(object->transform()->localPosition(), {0, 5, -10});
        furthest = std::max(furthest, d);
        if (d > 0.0f) ++shaking;
    }
    // Each step takes 0.025 * 2 = 0.05 off the duration of 1, so 20 of the 40 steps are displaced
    // and the rest stay at the start position.
    EXPECT_EQ(shaking, 20);  // 0.5 s of game time
    EXPECT_LE(furthest, 0.7f + 1e-5f);
    // Compared without a tolerance: the start position is put back, not merely approached.
    EXPECT_EQ(object->transform()->localPosition(), Eng::Vector3(0, 5, -10));
    EXPECT_EQ(shake->shakeDuration, 0.0f);
}

TEST_F(CameraBehavioursTest, HandheldSwaysWithInputAndSettlesBackWithout) {
    auto* object = Eng::SceneObject::Create("Camera");
    object->transform()->SetLocalPosition({0, 2, 0});
    auto* cam = object->AddComponent<HandheldCamera>();
    Eng::Input::SetAxis("Vertical", 1.0f);
    bool rolledBothWays[2] = {false, false};
    for (int i = 0; i < 60; ++i) {
        engine.Step(0.02);
        const float roll = Eng::Mathf::DeltaAngle(0.0f, object->transform()->localEulerAngles().z);
        // never spins: the roll stays within the amplitude around the rest angle
        ASSERT_LE(std::fabs(roll), cam->AmplitudeRot + 1e-3f) << i;
        // The limit above would also hold for a camera that never rolled or only leaned to one
        // side, so a clear roll in each direction is recorded too.
        if (roll > 0.2f) rolledBothWays[0] = true;
        if (roll < -0.2f) rolledBothWays[1] = true;
    }
    EXPECT_TRUE(rolledBothWays[0] && rolledBothWays[1]);
    EXPECT_NE(object->transform()->localPosition().y, 2.0f);
    Eng::Input::ClearAxis("Vertical");
    // Four seconds without input, long enough for the sway to die down.
    for (int i = 0; i < 200; ++i) engine.Step(0.02);
    EXPECT_NEAR(object->transform()->localPosition().y, 2.0f, 1e-3f);
    EXPECT_NEAR(Eng::Mathf::DeltaAngle(0.0f, object->transform()->localEulerAngles().z), 0.0f, 1e-3f);
    EXPECT_EQ(cam->Progress, 0.0f);
}

TEST_F(CameraBehavioursTest, PanAndZoomNeverPassesItsLimits) {
    Eng::LogCapture log;
    auto* object = Eng::SceneObject::Create("Camera");
    auto* camera = object->AddComponent<Eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    object->AddComponent<PanAndZoom>();
    engine.Step(0.02);
    // Compares the complete list, so the first frame has to log exactly these two messages in this
    // order.
    EXPECT_EQ(log.Messages(Eng::LogType::Log), (std::vector<std::string>{"5", "60"}));

    // Fingers apart: zoom in, down to the floor of 0.1.
    Eng::Input::FeedTouchDown(0, {500, 960});
    // The fingers start 80 px apart, and each pass of the loop below adds 40 px, up to 480 px.
    Eng::Input::FeedTouchDown(1, {580, 960});
    engine.Step(0.02);
    for (int i = 1; i <= 10; ++i) {
        Eng::Input::FeedTouchMove(0, {500.0f - 20 * i, 960});
        Eng::Input::FeedTouchMove(1, {580.0f + 20 * i, 960});
        engine.Step(0.02);
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.1f);
    // Fingers together: zoom out, but never past the size at start.
    for (int i = 9; i >= -1; --i) {
        // The last pass, with i at -1, leaves the fingers 40 px apart. That is closer than the 80
        // px they began with, so the zoom is pushed beyond its starting point and the upper limit
        // has to hold.
        Eng::Input::FeedTouchMove(0, {500.0f - 20 * i, 960});
        Eng::Input::FeedTouchMove(1, {580.0f + 20 * i, 960});
        engine.Step(0.02);
    }
    EXPECT_LE(camera->orthographicSize, 5.0f);

    // The same component goes on with the same two touches, but the zoom now has to work through
    // the field of view.
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    for (int i = 0; i <= 10; ++i) {
        Eng::Input::FeedTouchMove(0, {300.0f - 40 * i, 960});
        Eng::Input::FeedTouchMove(1, {780.0f + 40 * i, 960});
        engine.Step(0.02);
    }
    EXPECT_GE(camera->fieldOfView, 0.1f);
    EXPECT_LE(camera->fieldOfView, 179.9f);
}

TEST_F(CameraBehavioursTest, PanFollowsTheMidpointOfTwoFingers) {
    Eng::Screen::SetSize(1000, 1000);
    auto* object = Eng::SceneObject::Create("Camera");
    auto* camera = object->AddComponent<Eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;  // k = 5 / 500 = 0.01 world units per pixel
    object->AddComponent<PanAndZoom>();
    Eng::Input::FeedTouchDown(0, {400, 500});
    Eng::Input::FeedTouchDown(1, {600, 500});
    engine.Step(0.02);
    // The frame in which the fingers land only sets the reference for later moves; the camera
    // stays where it is.
    EXPECT_NEAR(object->transform()->position().x, 0.0f, 1e-4f);
    Eng::Input::FeedTouchMove(0, {500, 500});
    Eng::Input::FeedTouchMove(1, {700, 500});  // midpoint 100 px right, same spread
    engine.Step(0.02);
    // 100 px * 0.01 = 1 unit, with a minus sign because the camera moves against the fingers so
    // that the scene follows them.
    EXPECT_NEAR(object->transform()->position().x, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

}  // namespace
}  // namespace OrvikCore::Tools
