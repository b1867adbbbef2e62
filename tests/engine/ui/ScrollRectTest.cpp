/*
 * Checks how a vertical scroll view turns positions, drags and speed into movement of its content.
 * Each test starts from the same view and list, then either sets a normalised position or drags
 * with finger 0 and reads the content's anchored position. A drag leaves the finger down, so a
 * test can look at the content before Release lets it glide. Movement happens in engine steps of
 * 0.02 s.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace Eng {
namespace {

// A 400 x 400 view at the screen's centre (1000 x 2000) over a 400 x 1200 list whose top edge
// starts on the view's top edge.
class ScrollRectTest : public ::testing::Test {
protected:
    Engine engine;
    UiTest::ScreenAndInput screen;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> heard;

    void SetUp() override {
        SceneObject* view = SceneObject::Create("Scroll", UiTest::CreateEventSystemAndCanvas()->transform());
        view->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
        // The list has no graphic of its own, so this image is what the touches land on.
        view->AddComponent<Image>();
        SceneObject* list = SceneObject::Create("Content", view->transform());
        content = list->AddComponent<RectTransform>();
        // With anchors and pivot on the top edge, the anchored y is the distance scrolled: 0 at
        // the top and 1200 - 400 = 800 at the bottom.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 v) { heard.push_back(v); });
    }
    // Moves the content by toY - fromY in five equal steps and keeps the finger down. Drag(900,
    // 1000) goes to 920 first and then by 20 px a step to 1020, so the finger travels 120 px and
    // the content 100.
    void Drag(float fromY, float toY) {
        Input::FeedTouchDown(0, {500, fromY});
        engine.Step(0.02);
        // Past the drag threshold first: the drag starts from there.
        Input::FeedTouchMove(0, {500, fromY + (toY > fromY ? 20.0f : -20.0f)});
        engine.Step(0.02);
        const int steps = 5;
        for (int i = 1; i <= steps; ++i) {
            Input::FeedTouchMove(0, {500, fromY + (toY > fromY ? 20.0f : -20.0f) + (toY - fromY) * i / steps});
            engine.Step(0.02);
        }
    }
    // Lifts the finger where it last was, so the release itself adds no movement.
    void Release() {
        Input::FeedTouchUp(0, Input::touches().empty() ? Vector2() : Input::touches()[0].position);
        engine.Step(0.02);
    }
};

TEST_F(ScrollRectTest, NormalisedPositionsPlaceTheContentEdgesOnTheView) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3f);  // bottom edge on the view's
    scroll->SetVerticalNormalizedPosition(0.25f);
    // Position 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25) * 800 = 600.
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    // Content exactly as wide as the view has nothing to scroll.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);

    engine.Step(0.02);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentButNotPastItsEnds) {
    Drag(900, 1000);  // finger up by 100 px
    EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-3f);
    Release();
    // Ends the glide left over from the first drag, so it cannot carry the content further before
    // the second.
    scroll->StopMovement();

    Drag(1000, 500);  // down by 500 px, while only 100 are left above
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Release();
}

TEST_F(ScrollRectTest, ReleasedContentGlidesSlowsDownAndStopsOnRequest) {
    Drag(900, 1200);
    const float atRelease = content->anchoredPosition().y;
    Release();
    const Vector2 v = scroll->velocity();
    EXPECT_GT(v.y, 0.0f);
    engine.Step(0.02);
    const float glided = content->anchoredPosition().y;
    EXPECT_GT(glided, atRelease);
    EXPECT_LT(scroll->velocity().y, v.y);

    scroll->StopMovement();
    engine.Step(0.02);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, glided);

    // Gliding ends at the bottom edge with no speed left.
    scroll->SetVelocity({0, 100000});
    // At that speed one step would cover 100000 * 0.02 = 2000 px, well beyond the 800 available.
    engine.Step(0.02);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewRestsAtItsPivotEdge) {
    content->SetSizeDelta({400, 300});
    Drag(900, 1100);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    Release();
    // With nothing to scroll the position reads 0, although the content rests at the top, where a
    // longer list reads 1.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

}  // namespace
}  // namespace Eng
