/*
 * Checks where a root canvas ends up after a frame, for canvases laid over the screen and for
 * those placed before a camera. Each test changes one thing, runs a frame, and compares the
 * canvas's rectangle, position and scale with values computed afresh from the screen or the
 * camera. Since placing is skipped when nothing relevant has changed, the tests go through the
 * inputs one at a time; an input missed by that check would leave the canvas in its old place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/FrameDriver.h"

namespace Eng {
namespace {

// A root canvas under a plain object, with a child panel stretched over it.
class CanvasTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and the later ones use the earlier:
    // the engine must exist before the objects, the holder before the canvas object, and the rect
    // before its child panel.
    Engine engine;
    TestSupport::FrameDriver frames{0.02};
    UiTest::ScreenAndInput screen;
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* object = SceneObject::Create("Canvas", holder->transform());
    RectTransform* rect = object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    CanvasScaler* scaler = object->AddComponent<CanvasScaler>();
    RectTransform* panel = SceneObject::Create("Panel", rect)->AddComponent<RectTransform>();

    CanvasTest() {
        // Anchors in opposite corners with no extra size make the panel exactly as large as its
        // parent, so it shows whether children follow the canvas.
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({1, 1});
        panel->SetSizeDelta({0, 0});
        frames();
    }

    // Fills a live component's fields as a document would.
    static void ReadFields(Component& component, const nlohmann::json& fields) {
        JsonFieldReader reader;
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on with the
        // failure recorded.
        ASSERT_TRUE(reader.Read(fields, "Test", [&](FieldVisitor& v) { component.Fields(v); }));
    }

    // Over the screen as it is now: centred, one unit per pixel over the scale.
    void ExpectOverTheScreen(const std::string& name) {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        const float s = canvas->scaleFactor();
        SCOPED_TRACE(name);
        // The size is in canvas units and the scale turns them back into pixels: at 2000 x 1000
        // and scale 4 the canvas is 500 x 250 units, which again covers 2000 x 1000.
        EXPECT_EQ(rect->sizeDelta(), Vector2(w / s, h / s));
        EXPECT_EQ(rect->position(), Vector3(w / 2, h / 2, 0));
        EXPECT_EQ(rect->localScale(), Vector3(s, s, s));
        EXPECT_EQ(panel->rect().width, w / s);  // children follow the canvas's rectangle
        EXPECT_EQ(panel->rect().height, h / s);
    }
};

// Placing is skipped while nothing it depends on changed; whatever changes, the canvas is over
// the screen again at the next frame.
TEST_F(CanvasTest, ARootCanvasIsPlacedAgainWhenAnythingItIsPlacedFromChanges) {
    ExpectOverTheScreen("at first");
    // The changes add up: each one acts on the state left by those before it, so the order
    // matters. The scaler is switched off before the canvas's own scale is set, for instance.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the screen turns", [] { Screen::SetSize(2000, 1000); }},
        {"the scale", [&] { scaler->SetScaleFactor(2); }},
        {"the scale mode", [&] {
             // On the 2000 x 1000 screen both 2000 / 500 and 1000 / 250 give 4, so the balance
             // between width and height makes no difference here.
             scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
             scaler->SetReferenceResolution({500, 250});
         }},
        {"the rectangle resized by hand", [&] { rect->SetSizeDelta({10, 10}); }},
        {"the rectangle moved by hand", [&] { rect->SetLocalPosition({1, 2, 3}); }},
        {"the rectangle turned by hand", [&] { rect->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
        {"the object above moved", [&] { holder->transform()->SetPosition({50, 60, 70}); }},
        {"the object above scaled", [&] { holder->transform()->SetLocalScale({2, 2, 2}); }},
        {"the canvas moved out keeping its local pose", [&] {
             // Passing false keeps the local pose, so the rectangle's own numbers stay the same
             // and only the parent differs. The old parent was moved and scaled by the steps
             // above, so the world pose is now wrong until the canvas is placed again.
             rect->SetParent(SceneObject::Create("Elsewhere")->transform(), false);
         }},
        {"the scaler's fields read", [&] { ReadFields(*scaler, {{"scaleFactor", 3}}); }},
        {"the scaler switched off", [&] {
             scaler->SetEnabled(false);
             canvas->SetScaleFactor(0.5f);
         }},
        {"the canvas's fields read", [&] { ReadFields(*canvas, {{"scaleFactor", 4}}); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        frames();
        ExpectOverTheScreen(name);
    }
}

// The scale it works out is kept while the screen and the settings stay; each change is seen.
TEST_F(CanvasTest, AScalerWithTheScreenFollowsTheScreenAndItsSettings) {
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({500, 250});
    // 0 matches the width alone, so the first scale is 2000 / 500 = 4.
    scaler->SetMatchWidthOrHeight(0);
    struct Case {
        std::string name;
        std::function<void()> change;
        float scale;
    };
    // These cases also build on each other. Matched to the width, a 1000 pixel screen gives 1000 /
    // 500 = 2, and with the reference changed to 250 x 500 it gives 1000 / 250 = 4. Matched to the
    // height it is 1000 / 500 = 2.
    const std::vector<Case> cases = {
        {"a screen of 2000 x 1000", [] { Screen::SetSize(2000, 1000); }, 4},
        {"nothing changed", [] {}, 4},
        {"a screen of 1000 x 1000", [] { Screen::SetSize(1000, 1000); }, 2},
        {"the reference resolution",
         [&] {
             scaler->SetReferenceResolution({250, 500});
         },
         4},
        {"matched to the height", [&] { scaler->SetMatchWidthOrHeight(1); }, 2},
    };
    for (const Case& c : cases) {
        c.change();
        frames();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.name;
        ExpectOverTheScreen(c.name);
    }
}

TEST_F(CanvasTest, ACameraCanvasFollowsItsCamera) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    // The second position moves the camera alone, so the canvas must notice a change in an object
    // that is not among its parents.
    for (const Vector3 at : {Vector3(0, 0, 0), Vector3(5, 1, -2)}) {
        camera->transform()->SetPosition(at);
        frames();
        EXPECT_EQ(rect->position(), camera->ViewportToWorldPoint({0.5f, 0.5f, 10}));
        // Scale times size is the height in world units, which has to fill the view; an
        // orthographic camera shows twice its orthographic size.
        EXPECT_FLOAT_EQ(rect->lossyScale().y * rect->sizeDelta().y, 2 * camera->orthographicSize);
    }
    // With nothing moved, a change of the lens or the distance alone places it again.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a larger orthographic size", [&] { camera->orthographicSize = 8; }},
        {"a plane further away", [&] { canvas->SetPlaneDistance(20); }},
        {"a perspective lens", [&] {
             camera->orthographic = false;
             camera->fieldOfView = 40;
         }},
        {"a narrower view", [&] { camera->fieldOfView = 25; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        frames();
        // An orthographic view has the same height at any distance, so the further plane shows up
        // in the position alone. In perspective the height grows with distance: at 20 units and 40
        // degrees it is 2 * 20 * tan(20 degrees), about 14.6, and at 25 degrees about 8.9.
        const float viewHeight = camera->orthographic
                                     ? 2 * camera->orthographicSize
                                     : 2 * canvas->planeDistance() * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        EXPECT_EQ(rect->position(), camera->ViewportToWorldPoint({0.5f, 0.5f, canvas->planeDistance()}));
        EXPECT_FLOAT_EQ(rect->lossyScale().y * rect->sizeDelta().y, viewHeight);
    }
}

}  // namespace
}  // namespace Eng
