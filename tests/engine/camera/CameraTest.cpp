/*
 * Checks how a camera converts between world, viewport and screen points and rays, in perspective
 * and orthographic projection, and how the main camera is found. The fixture fixes the screen size
 * and leaves the camera unrotated, so most expected values can be worked out by hand. In a
 * converted point, z is the depth along the view, and that is what allows a screen point to be
 * turned back into a world point.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/VectorExpect.h"

namespace Eng {
namespace {

using TestSupport::ExpectNear;
// Screen points run to a thousand pixels.
constexpr float kTolerance = 1e-3f;

// A 1000 x 2000 portrait screen; the camera stands at (0, 0, -10) looking along +z.
class CameraTest : public ::testing::Test {
protected:
    Engine engine;
    Camera* camera = nullptr;
    void SetUp() override {
        Screen::SetSize(1000, 2000);
        SceneObject* o = SceneObject::Create("Camera");
        o->transform()->SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PerspectiveViewportEdgesFollowTheFieldOfViewAndTheAspect) {
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    // Half of a vertical field of view of 60 degrees. At distance 10 the view reaches 10 *
    // tan(30°), about 5.77, up and down, and half of that, about 2.89, to each side because the
    // aspect is 0.5.
    const float halfHeight = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10}, kTolerance);
    ExpectNear(camera->WorldToViewportPoint({0, halfHeight, 0}), {0.5f, 1, 10}, kTolerance);
    ExpectNear(camera->WorldToViewportPoint({-halfHeight * 0.5f, -halfHeight, 0}), {0, 0, 10}, kTolerance);
    ExpectNear(camera->WorldToScreenPoint({halfHeight * 0.5f, 0, 0}), {1000, 1000, 10}, kTolerance);
    // Twice as far, the same offset is half as far from the centre.
    ExpectNear(camera->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 0.75f, 20}, kTolerance);
    // Behind the camera the depth is negative.
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -20}).z, 0.0f);
}

TEST_F(CameraTest, ConversionsRoundTripWhateverThePoseAndProjection) {
    camera->transform()->SetRotation(Quaternion::Euler(30, -50, 10));
    camera->transform()->SetPosition({3, 7, -2});
    // The point lies 12 ahead, 1.5 to the right and 2 below, off centre on both axes so that a
    // swapped or mirrored axis would show.
    const Vector3 world = camera->transform()->position() + camera->transform()->forward() * 12 +
                          camera->transform()->right() * 1.5f - camera->transform()->up() * 2;
    for (const bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        camera->orthographic = ortho;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // Only the 12 along the view counts as depth; the sideways and downward parts add nothing.
        EXPECT_NEAR(screen.z, 12.0f, kTolerance);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, kTolerance);
        ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen, kTolerance);

        // The ray through that screen point starts on the near plane and passes through the point.
        const Ray ray = camera->ScreenPointToRay(screen);
        // Undoing the camera's rotation puts the ray's origin in camera space, where z is the
        // distance in front of the camera.
        const Vector3 local = Quaternion::Inverse(camera->transform()->rotation()) *
                              (ray.origin - camera->transform()->position());
        EXPECT_NEAR(local.z, camera->nearClipPlane, kTolerance);
        const Vector3 toWorld = world - ray.origin;
        // A zero cross product means the two directions are parallel, and the positive dot product
        // below rules out opposite ones. The tolerance is wider because the product grows with the
        // distance to the point.
        ExpectNear(Vector3::Cross(ray.direction, toWorld), Vector3::zero, 2e-3f);
        EXPECT_GT(Vector3::Dot(ray.direction, toWorld), 0.0f);
    }
}

TEST_F(CameraTest, OrthographicViewsIgnoreDepthAndRaysRunParallel) {
    camera->orthographic = true;
    camera->orthographicSize = 5;  // 10 high, 5 wide on this screen
    // The view spans 2.5 to each side and 5 up and down, so 1.25 and 2.5 are both halfway from the
    // centre to the edge: 0.5 + 0.25 = 0.75. The depth is 3 + 10 = 13.
    ExpectNear(camera->WorldToViewportPoint({1.25f, 2.5f, 3}), {0.75f, 0.75f, 13}, kTolerance);
    ExpectNear(camera->WorldToViewportPoint({1.25f, 2.5f, 90}), {0.75f, 0.75f, 100}, kTolerance);
    const Ray corner = camera->ScreenPointToRay({0, 0, 0});
    ExpectNear(corner.origin, {-2.5f, -5, -10 + camera->nearClipPlane}, kTolerance);
    ExpectNear(corner.direction, Vector3::forward, kTolerance);
}

TEST_F(CameraTest, APartialViewportMapsOntoItsPartOfTheScreen) {
    camera->rect = Rect(0.5f, 0, 0.5f, 0.5f);  // lower-right quarter
    EXPECT_EQ(camera->pixelWidth(), 500);
    EXPECT_EQ(camera->pixelHeight(), 1000);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    // The centre of this part of the screen: 500 + 500 / 2 across and 1000 / 2 up.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {750, 500, 10}, kTolerance);
    // This pixel is the top left corner of the part, hence (0, 1); the depth of 4 passes through
    // unchanged.
    ExpectNear(camera->ScreenToViewportPoint({500, 1000, 4}), {0, 1, 4}, kTolerance);
    // An aspect set by hand takes the place of the one that follows from the pixel size.
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneThatRuns) {
    // An enabled camera is not enough without the tag, and further down the tag is not enough once
    // the camera is disabled.
    EXPECT_EQ(Camera::main(), nullptr);
    camera->sceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace Eng
