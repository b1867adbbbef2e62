/*
 * Drives the rect, scroll, canvas and pointer helpers against a live engine and compares the
 * results with numbers worked out by hand from a 1000 x 2000 screen. Each test hangs rects under
 * the fixture's canvas, calls a helper and reads back a size, a position or bounds. Anchored
 * positions count from the parent's centre unless a test moves the anchors, while world positions
 * on the canvas are pixels. The pointer checks feed input and then step the engine before they
 * ask.
 */
#include "signals_toolkit/utils/RectTransformExtensions.h"
#include "signals_toolkit/utils/RectTransformUtils.h"
#include "signals_toolkit/utils/ScrollRectExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "signals_toolkit/utils/CanvasUtils.h"
#include "signals_toolkit/utils/UiUtils.h"
#include "tests/support/VectorExpect.h"

namespace OrvikCore::Tools {
namespace {

using Eng::Bounds;
using Eng::RectTransform;
using Eng::SceneObject;
using Eng::Vector2;
using Eng::Vector3;

using TestSupport::ExpectNear;
// Canvas points run to a thousand pixels.
constexpr float kTolerance = 1e-3f;

// An overlay canvas over a 1000 x 2000 screen: world units are pixels, its centre (500, 1000).
class RectTransformUtilsTest : public ::testing::Test {
protected:
    Eng::Engine engine;
    RectTransform* root = nullptr;

    void SetUp() override {
        // The size is set before the canvas exists because the root rect has to match it: a child
        // anchored over half of root is expected to be 1000 high.
        Eng::Screen::SetSize(1000, 2000);
        SceneObject* c = SceneObject::Create("Canvas");
        root = c->AddComponent<RectTransform>();
        c->AddComponent<Eng::Canvas>();
    }
    // Anchors and pivot keep their defaults, the centre, so anchored (100, 0) under root puts the
    // rect's centre at pixel (600, 1000). A test that moves the anchors sets the size or the
    // position again afterwards, since both are measured from the anchors.
    RectTransform* Rect(const char* name, Eng::Transform* parent, Vector2 size, Vector2 anchored = {}) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }
};

TEST_F(RectTransformUtilsTest, SetSizeGrowsAboutThePivotWhateverTheAnchors) {
    RectTransform* a = Rect("A", root, {100, 50});
    // With the pivot in the top left corner the rect must grow to the right and downwards.
    // position() is the pivot's place, so it is read after the pivot is set and must not move.
    a->SetPivot({0, 1});
    const Vector3 topLeft = a->position();
    RectTransformExtensions::SetSize(*a, {300, 80});
    EXPECT_FLOAT_EQ(a->rect().width, 300);
    EXPECT_FLOAT_EQ(a->rect().height, 80);
    ExpectNear(a->position(), topLeft, kTolerance);

    // Stretched: the size comes from the anchors, yet the same call sets it.
    RectTransform* b = Rect("B", root, {0, 0});
    b->SetAnchorMin({0, 0});
    b->SetAnchorMax({0.5f, 0.5f});
    // With no size delta the rect fills its anchors, half of root each way: 500 x 1000. A width of
    // 100 therefore needs a delta of 100 - 500 = -400, and the height must stay 1000.
    b->SetSizeDelta({0, 0});
    RectTransformExtensions::SetWidth(*b, 100);
    EXPECT_FLOAT_EQ(b->rect().width, 100);
    EXPECT_FLOAT_EQ(b->rect().height, 1000);
    RectTransformExtensions::SetHeight(*b, 40);
    EXPECT_FLOAT_EQ(b->rect().width, 100);
    EXPECT_FLOAT_EQ(b->rect().height, 40);
    // A single number sets both sides.
    RectTransformExtensions::SetSize(*b, 10);
    EXPECT_FLOAT_EQ(b->rect().width, 10);
    EXPECT_FLOAT_EQ(b->rect().height, 10);
}

TEST_F(RectTransformUtilsTest, BoundsSeenFromAnotherTransformAndTheContainsTest) {
    RectTransform* a = Rect("A", root, {100, 40}, {50, 0});
    // A null source gives the default bounds instead of failing.
    EXPECT_EQ(RectTransformExtensions::TransformBoundsTo(nullptr, *root), Bounds());
    Bounds b = RectTransformExtensions::TransformBoundsTo(a, *root);
    ExpectNear(b.center, {50, 0, 0}, kTolerance);
    ExpectNear(b.size(), {100, 40, 0}, kTolerance);

    // Turned by 90 degrees and seen from a half-size frame.
    a->SetLocalRotation(Eng::Quaternion::Euler(0, 0, 90));
    RectTransform* frame = Rect("Frame", root, {10, 10});
    frame->SetLocalScale({0.5f, 0.5f, 1});
    // The turn makes the 100 x 40 rect 40 x 100. One unit of the frame is half a unit of root, so
    // every measure doubles: size 80 x 200, and the centre goes from 50 to 100.
    b = RectTransformExtensions::TransformBoundsTo(a, *frame);
    ExpectNear(b.center, {100, 0, 0}, kTolerance);
    ExpectNear(b.size(), {80, 200, 0}, kTolerance);

    // Points are in the parent's space, not the rect's own: the rect covers x 0..100 and y -20..20
    // there. Points on the edge count as inside, and 0.01 beyond it is out.
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {{{50, 0}, true}, {{100, 20}, true}, {{0, -20}, true}, {{100.01f, 0}, false}, {{50, 20.01f}, false}};
    // The cases need the upright rect, so the quarter turn from above is undone first.
    a->SetLocalRotation(Eng::Quaternion::identity);
    for (const auto& c : cases)
        EXPECT_EQ(RectTransformExtensions::Contains(*a, c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(RectTransformUtilsTest, KeepInsideParentPullsTheTargetBackOrMakesItCover) {
    RectTransform* parent = Rect("Parent", root, {400, 400});  // x 300..700, y 800..1200
    RectTransform* t = Rect("T", parent, {100, 100});

    // For a 100-wide target in the 400-wide parent the centre may move 200 - 50 = 150 either way,
    // less the padding: 140 with a padding of 10. For a 600-wide one the limits swap sides:
    // between -100 and 100 it still covers the parent, and beyond that it is pulled back to the
    // nearer limit. The two axes are handled apart, so y can stay while x is corrected.
    struct Case {
        Vector2 size, anchored;
        float padding;
        Vector2 expected;
    };
    const Case cases[] = {
        {{100, 100}, {0, 0}, 10, {0, 0}},          // inside with the padding: stays
        {{100, 100}, {180, -300}, 10, {140, -140}},  // out to the right and below
        {{100, 100}, {-160, 0}, 0, {-150, 0}},      // out to the left
        {{600, 100}, {0, 0}, 0, {0, 0}},            // wider and covering: stays
        {{600, 100}, {-150, 0}, 0, {-100, 0}},      // wider: raised to hi (x below it)
        {{600, 100}, {150, 0}, 0, {100, 0}},        // wider: lowered to lo (x above it)
    };
    // One target serves all cases, so size and position are both set again before each call.
    for (const Case& c : cases) {
        t->SetSizeDelta(c.size);
        t->SetAnchoredPosition(c.anchored);
        RectTransformUtils::KeepInsideParent(*t, false, c.padding);
        EXPECT_NEAR(t->anchoredPosition().x, c.expected.x, kTolerance) << c.anchored.x;
        EXPECT_NEAR(t->anchoredPosition().y, c.expected.y, kTolerance) << c.anchored.y;
    }

    Eng::LogCapture log;
    SceneObject* plain = SceneObject::Create("Plain");
    // The parent here has a plain Transform and so no rect to stay inside. The call must log one
    // error and leave the position alone.
    RectTransform* orphan = Rect("Orphan", plain->transform(), {10, 10}, {5, 5});
    RectTransformUtils::KeepInsideParent(*orphan, true, 0);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{"Parent is not RectTransform"}));
    EXPECT_EQ(orphan->anchoredPosition(), Vector2(5, 5));
}

TEST_F(RectTransformUtilsTest, ScrollingToAnItemCentresItAsFarAsTheListGoes) {
    // A 400-high view over ten 120-high rows stacked from the top.
    RectTransform* view = Rect("Scroll", root, {400, 400});
    auto* scroll = view->sceneObject()->AddComponent<Eng::ScrollRect>();
    RectTransform* content = Rect("Content", view, {400, 1200});
    // Anchors and pivot at the top centre make an anchored y of 0 mean scrolled to the top; a
    // positive y moves the content up.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 10; ++i) {
        RectTransform* row = Rect("Row", content, {400, 120});
        row->SetAnchorMin({0.5f, 1});
        row->SetAnchorMax({0.5f, 1});
        // Row centres lie 60 below the content's top and then 120 apart, so row 4 is at -540.
        row->SetAnchoredPosition({0, -60.0f - 120.0f * i});
        rows.push_back(row);
    }
    // Axis 1 is the vertical one. The content can travel 1200 - 400 = 800, so 200 is a quarter of
    // the way; an axis of 3 must throw.
    EXPECT_FLOAT_EQ(ScrollRectExtensions::NormalizeScrollDistance(*scroll, 1, 200), 0.25f);
    EXPECT_THROW(ScrollRectExtensions::NormalizeScrollDistance(*scroll, 3, 200), std::out_of_range);

    // Row 4 reaches the middle when the content is 540 - 200 = 340 up, well within the 800 it can
    // travel. Row 0 would need 60 - 200 = -140, which is past the top.
    ScrollRectExtensions::ScrollToCeneter(*scroll, *rows[4]);
    EXPECT_NEAR(RectTransformExtensions::TransformBoundsTo(rows[4], *view).center.y, 0.0f, 1e-2f);
    // The first row cannot come to the centre: the list stops at its top.
    ScrollRectExtensions::ScrollToCeneter(*scroll, *rows[0]);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(RectTransformUtilsTest, WorldPositionsLandUnderTheCameraOnBothCanvasKinds) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Eng::Camera>();
    camera->transform()->SetPosition({0, 0, -10});
    const Vector3 world(2, 3, 5);
    const Vector3 screen = camera->WorldToScreenPoint(world);

    RectTransform* panel = Rect("Panel", root, {200, 200}, {100, 0});  // centre at (600, 1000)
    // On an overlay canvas a screen pixel is also a world point, so the local result is the screen
    // point less the panel's centre.
    const Vector3 local = CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceOverlay(world, *camera, *panel);
    ExpectNear(local, {screen.x - 600, screen.y - 1000, 0}, kTolerance);

    // A plane facing the camera 20 units in front of it: the point on it along the same ray.
    SceneObject* holder = SceneObject::Create("Holder");
    auto* plane = holder->AddComponent<RectTransform>();
    plane->SetPosition({0, 0, 10});
    const Vector3 onPlane = CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceCamera(world, *camera, *plane);
    // The world point is 15 deep from the camera and the plane 20, so x and y grow by 20 / 15: (2,
    // 3) becomes (2.67, 4). Here the result is a world position, as its z of 10 shows, unlike the
    // local one for the overlay.
    ExpectNear(onPlane, {2 * 20.0f / 15.0f, 3 * 20.0f / 15.0f, 10}, kTolerance);
    // A plane behind the camera is not in view.
    plane->SetPosition({0, 0, -20});
    ExpectNear(CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceCamera(world, *camera, *plane), Vector3::zero, kTolerance);
}

TEST_F(RectTransformUtilsTest, PointerOverUiAsksTheEventSystem) {
    // With no event system in the scene both answers are no.
    EXPECT_FALSE(UiUtils::IsPointerOverSceneObject());
    EXPECT_FALSE(UiUtils::IsPointerOverUIObject());
    SceneObject::Create("EventSystem")->AddComponent<Eng::EventSystem>();
    Rect("Button", root, {200, 200})->sceneObject()->AddComponent<Eng::Image>();

    // The button covers x 400..600 and y 900..1100. Fed input is taken up by the next step, so
    // each question comes after one.
    Eng::Input::FeedMouseMove({500, 1000});
    engine.Step(0.02);
    EXPECT_TRUE(UiUtils::IsPointerOverSceneObject());
    EXPECT_TRUE(UiUtils::IsPointerOverUIObject());
    Eng::Input::FeedMouseMove({50, 50});
    engine.Step(0.02);
    EXPECT_FALSE(UiUtils::IsPointerOverSceneObject());
    EXPECT_FALSE(UiUtils::IsPointerOverUIObject());

    // A finger that has just gone down over the button counts; once it moves on it is no longer
    // the mouse's answer that decides.
    Eng::Input::FeedTouchDown(3, {520, 1010});
    // The mouse still rests at (50, 50), off the button, so a yes can only come from the touch.
    engine.Step(0.02);
    EXPECT_TRUE(UiUtils::IsPointerOverSceneObject());
    EXPECT_TRUE(UiUtils::IsPointerOverUIObject());
    Eng::Input::FeedTouchMove(3, {525, 1010});
    engine.Step(0.02);
    // The finger is still inside the button at x 525, yet the two helpers now differ: the first
    // counts a touch in the step it begins, the second goes on counting it.
    EXPECT_FALSE(UiUtils::IsPointerOverSceneObject());
    EXPECT_TRUE(UiUtils::IsPointerOverUIObject());
}

}  // namespace
}  // namespace OrvikCore::Tools
