/*
 * Checks how WorldSpaceToCanvasSpace puts a UI element on the screen point of something in the
 * world. The tests feed it a world point or a transform, then offsets, borders or smoothing, and
 * compare the element's position with the camera's own projection or with pixel numbers. Here
 * worldPosition and followWorldObject place the element at once, while plain fields such as offset
 * and borders count only after Validate or at the next frame's update. The fixture is built anew
 * for each test, so no placement carries over.
 */
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

// A 1080 x 1920 screen, a main camera at the origin looking along z, and a 100 x 100 element on an
// overlay canvas.
class WorldSpaceToCanvasSpaceTest : public ::testing::Test {
protected:
    // The canvas stays dormant until the marker, its size and the follower are in place. The
    // follower is handed no camera and has to find one itself, so the tagged camera object must
    // already exist.
    WorldSpaceToCanvasSpaceTest() {
        Eng::SceneObject* eye = Eng::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Eng::Camera>();
        Eng::SceneObject* canvas = Eng::SceneObject::CreateDormant("Canvas");
        canvas->AddComponent<Eng::RectTransform>();
        canvas->AddComponent<Eng::Canvas>();
        Eng::SceneObject* marker = Eng::SceneObject::Create("Marker", canvas->transform());
        marker->AddComponent<Eng::RectTransform>()->SetSizeDelta({100, 100});
        follower = marker->AddComponent<WorldSpaceToCanvasSpace>();
        canvas->Wake();
    }
    Vector3 At() const { return follower->transform()->position(); }
    Vector3 ScreenOf(const Vector3& world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        s.z = 0;
        return s;
    }

    // Declared first, so it exists before the constructor body makes scene objects and goes after
    // the frame driver.
    Eng::Engine engine;
    TestSupport::FrameDriver frames;
    Eng::Camera* camera = nullptr;
    WorldSpaceToCanvasSpace* follower = nullptr;
};

TEST_F(WorldSpaceToCanvasSpaceTest, AFollowedTransformWinsOverTheWorldPoint) {
    follower->worldPosition({1, 2, 10});
    TestSupport::ExpectNear(At(), ScreenOf({1, 2, 10}), 1e-2f);
    Eng::SceneObject* unit = Eng::SceneObject::Create("Unit");
    unit->transform()->SetPosition({-2, 0, 8});
    follower->offsetWorld = {0, 1, 0};
    follower->followWorldObject(unit->transform());
    TestSupport::ExpectNear(At(), ScreenOf({-2, 1, 8}), 1e-2f);
    // The point is stored although it has no effect yet: once the target is cleared, (3, 3, 9)
    // plus the world offset (0, 1, 0) gives (3, 4, 9).
    follower->worldPosition({3, 3, 9});
    TestSupport::ExpectNear(At(), ScreenOf({-2, 1, 8}), 1e-2f);  // still following
    follower->followWorldObject(nullptr);
    TestSupport::ExpectNear(At(), ScreenOf({3, 4, 9}), 1e-2f);
    // This offset is added in pixels after the projection, unlike offsetWorld, which is added
    // before it.
    follower->offset = {10, -20};
    follower->Validate();
    TestSupport::ExpectNear(At(), ScreenOf({3, 4, 9}) + Vector3(10, -20, 0), 1e-2f);
}

TEST_F(WorldSpaceToCanvasSpaceTest, ATargetBehindTheCameraIsMirroredBackAndHeldAtTheBorders) {
    const Vector3 behind(1, 2, -10);
    const Vector3 projected = ScreenOf(behind);
    follower->worldPosition(behind);
    TestSupport::ExpectNear(At(), {-projected.x, -projected.y, 0}, 1e-2f);
    // Both mirrored coordinates lie below 20, so the left and bottom borders lift them to 20.
    follower->borders = Borders::Left | Borders::Bottom;
    follower->bordersOffset = 20;
    follower->Validate();
    TestSupport::ExpectNear(At(), {20, 20, 0}, 1e-2f);
}

TEST_F(WorldSpaceToCanvasSpaceTest, BordersKeepThePointOrTheWholeRectangleOnTheScreen) {
    struct Case {
        const char* name;
        Borders borders;
        bool wholeRectangle;
        Eng::Vector2 offset;  // from the screen's centre
        // The place after one Validate, and after another with nothing changed in between.
        Vector3 first, second;
    };
    const float w = 1080, h = 1920;
    // In the first case y is 960 + 5 - 960 = 5, which the border lifts to 20. With the whole
    // rectangle the check looks at the 100-pixel element still at the centre, so y 5 passes; the
    // second time it spans -45 to 55, so its centre moves to 20 + 50 = 70.
    const std::vector<Case> cases = {
        {"bottom", Borders::Bottom, false, {0, 5 - h / 2}, {w / 2, 20, 0}, {w / 2, 20, 0}},
        {"top", Borders::Top, false, {0, h}, {w / 2, h - 20, 0}, {w / 2, h - 20, 0}},
        {"left and right", Borders::Left | Borders::Right, false, {-w, 0}, {20, h / 2, 0}, {20, h / 2, 0}},
        {"right", Borders::Right, false, {w, 0}, {w - 20, h / 2, 0}, {w - 20, h / 2, 0}},
        // The rectangle where the element stood before the placement decides.
        {"bottom, whole rectangle", Borders::Bottom, true, {0, 5 - h / 2}, {w / 2, 5, 0}, {w / 2, 70, 0}},
        {"right, whole rectangle", Borders::Right, true, {w / 2 - 10, 0}, {w - 10, h / 2, 0}, {w - 70, h / 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one follower, and the whole-rectangle check depends on where it stood,
        // so each starts from the centre, on the camera's axis.
        follower->borders = Borders::None;
        follower->offset = {};
        follower->worldPosition({0, 0, 10});
        TestSupport::ExpectNear(At(), {w / 2, h / 2, 0}, 1e-2f);
        follower->borders = c.borders;
        follower->bordersOffset = 20;
        follower->applyBorderToSize = c.wholeRectangle;
        follower->offset = c.offset;
        follower->Validate();
        TestSupport::ExpectNear(At(), c.first, 1e-2f);
        follower->Validate();
        TestSupport::ExpectNear(At(), c.second, 1e-2f);
    }
}

TEST_F(WorldSpaceToCanvasSpaceTest, SmoothingMovesTheWayTheSpeedAndTheFrameAllow) {
    follower->worldPosition({0, 0, 10});
    const Vector3 from = At();
    follower->smoothFollow = true;
    follower->updateMethod = OrvikCore::Tools::UpdateMethod::EveryFrame;
    follower->offset = {60, 0};
    frames.Run(1.0 / 60);
    TestSupport::ExpectNear(At(), from + Vector3(10, 0, 0), 1e-2f);  // a sixth of the way at speed 10
    // 0.1 s times speed 10 makes a share of 1, which closes the remaining 110 pixels in one frame.
    follower->offset = {120, 0};
    frames.Run(0.1);
    TestSupport::ExpectNear(At(), from + Vector3(120, 0, 0), 1e-2f);  // all the way
    follower->offset = {0, 0};
    follower->updateMethod = OrvikCore::Tools::UpdateMethod::None;
    frames(5);
    TestSupport::ExpectNear(At(), from + Vector3(120, 0, 0), 1e-2f);  // it does not place itself
}

TEST_F(WorldSpaceToCanvasSpaceTest, WithoutACameraNothingMoves) {
    follower->worldPosition({0, 0, 10});
    const Vector3 placed = At();
    // The tagged camera goes before the reference is cleared, so a new search finds none.
    Eng::Object::DestroyImmediate(camera->sceneObject());
    follower->camera(nullptr);
    follower->worldPosition({5, 5, 10});
    EXPECT_EQ(At(), placed);
}

}  // namespace
