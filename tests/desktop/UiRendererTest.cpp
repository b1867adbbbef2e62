/*
 * Builds small UI trees on an overlay canvas, runs frames and checks the window's pixels. A test
 * adds elements with Element and ImageOn, calls Frame so the engine steps with the new state, and
 * then reads the window with Picture, which draws again without stepping. Pixels turns an
 * element's centre and size into the window rectangle it should cover, so most checks compare
 * BoundsOf with it. Changes made after a Frame need another one before they are checked.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/desktop/WindowFixture.h"
#include "tests/support/TestSupport.h"

namespace DesktopTest {
namespace {

// An overlay canvas over the whole 480 x 320 window (one unit per pixel) and no camera, so the
// window is black where the UI draws nothing.
class UiRendererTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        canvas = MakeCanvas(0);
    }

    static Eng::RectTransform* MakeCanvas(int sortingOrder) {
        Eng::SceneObject* o = Eng::SceneObject::Create("Canvas");
        auto* rt = o->AddComponent<Eng::RectTransform>();
        o->AddComponent<Eng::Canvas>()->sortingOrder = sortingOrder;
        return rt;
    }

    // A rectangle of `size` whose centre is `centre` pixels from the centre of its parent.
    static Eng::RectTransform* Element(Eng::Transform* parent, const Eng::Vector2& centre, const Eng::Vector2& size) {
        Eng::SceneObject* o = Eng::SceneObject::Create("Element", parent);
        auto* rt = o->AddComponent<Eng::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return rt;
    }

    static Eng::Image* ImageOn(Eng::RectTransform* rt, const Eng::Color& c) {
        auto* image = rt->sceneObject()->AddComponent<Eng::Image>();
        image->color = c;
        return image;
    }

    // The pixel rectangle of an element centred `centre` from the window's centre.
    static Eng::Rect Pixels(const Eng::Vector2& centre, const Eng::Vector2& size) {
        // Holds for direct children of the canvas only, with y growing upwards. A centre of (30,
        // -20) and a size of 200 x 100 give x = 240 + 30 - 100 = 170 and y = 160 - 20 - 50 = 90.
        return Eng::Rect(kWidth / 2 + centre.x - size.x / 2, kHeight / 2 + centre.y - size.y / 2, size.x, size.y);
    }

    Eng::RectTransform* canvas = nullptr;
};

PixelTest Green() {
    // Smoothed letter edges blend green with the black behind them; those above 90 still count,
    // fainter ones do not.
    return [](const Eng::Color32& p) { return p.g > 90 && p.r < 60 && p.b < 60; };
}

TEST_F(UiRendererTest, TextDrawsInItsColourInsideItsRectangleByItsAlignment) {
    struct Case {
        Eng::TextAnchor alignment;
        float expectedCentreX, expectedCentreY;  // 0 left/bottom of the rectangle, 1 right/top
    };
    const Case cases[] = {{Eng::TextAnchor::UpperLeft, 0.2f, 0.8f},
                          {Eng::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {Eng::TextAnchor::LowerRight, 0.8f, 0.2f}};
    const Eng::Vector2 size(360, 200);
    Eng::RectTransform* rt = Element(canvas, {0, 0}, size);
    auto* text = rt->sceneObject()->AddComponent<Eng::Text>();
    text->text = "Officer";
    text->fontSize = 40;
    text->color = {0, 1, 0, 1};
    const Eng::Rect area = Pixels({0, 0}, size);
    for (const Case& c : cases) {
        SCOPED_TRACE(Eng::EnumToString(c.alignment));
        text->alignment = c.alignment;
        // The new alignment needs a frame, since Picture alone steps nothing.
        Frame();
        const Eng::Texture2D image = Picture();
        const int inside = Count(image, static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.xMax()),
                                 static_cast<int>(area.yMax()), Green());
        EXPECT_GT(inside, 300);  // the strokes of seven letters
        // The same count over the whole window means that no green pixel lies outside the
        // rectangle.
        EXPECT_EQ(Count(image, 0, 0, kWidth, kHeight, Green()), inside) << "text outside its rectangle";
        const Eng::Rect ink = BoundsOf(image, Green());
        // The ink's centre as a share of the rectangle: for UpperLeft, 0.2 across is pixel 60 +
        // 0.2 * 360 = 132 and 0.8 up is 60 + 0.8 * 200 = 220.
        EXPECT_NEAR((ink.center().x - area.x) / area.width, c.expectedCentreX, 0.12f);
        EXPECT_NEAR((ink.center().y - area.y) / area.height, c.expectedCentreY, 0.12f);
        EXPECT_GT(ink.height, 20.0f);
        EXPECT_LT(ink.height, 60.0f);
    }
    // A font the system does not have is warned about once and drawn in the default font.
    Eng::LogCapture log;
    text->font = "NoSuchFont";
    // Two frames and another drawing in Picture give a repeated warning the chance to show up as a
    // second message.
    Frame(2);
    EXPECT_GT(Count(Picture(), 0, 0, kWidth, kHeight, Green()), 300);
    ASSERT_EQ(log.Messages(Eng::LogType::Warning).size(), 1u);
    // Finding the text at position 0 makes this a test of the beginning only; the path after it
    // depends on the machine.
    EXPECT_EQ(log.Messages(Eng::LogType::Warning)[0].rfind("Font \"NoSuchFont\" cannot be read from ", 0), 0u);
}

TEST_F(UiRendererTest, PlainImagesBetweenTextsShareTheTextsDrawCall) {
    // Rows of an icon and a label: icon, label, icon, label, icon, label.
    for (int row = 0; row < 3; ++row) {
        // Rows sit at y = 100, 20 and -60. Icons cover columns 330 to 390 and labels lie within 40
        // to 240, so nothing overlaps and drawing them in another order cannot change the picture.
        ImageOn(Element(canvas, {120, 100 - row * 80.0f}, {60, 30}), {1, 0, 1, 1});
        auto* label = Element(canvas, {-100, 100 - row * 80.0f}, {200, 40})->sceneObject()->AddComponent<Eng::Text>();
        label->text = "Cell";
        label->fontSize = 24;
    }
    Frame();
    const Eng::Texture2D picture = Picture();
    EXPECT_EQ(front->renderer().stats().drawCalls, 2) << "the first icon alone, then the labels and the other icons";
    // Every icon whole and in its own colour.
    EXPECT_EQ(Count(picture, 0, 0, kWidth, kHeight, Near({255, 0, 255, 255}, 2)), 3 * 60 * 30);
    // The bounds run from the bottom of the last row, 160 - 60 - 15 = 85, to the top of the first,
    // 160 + 100 + 15 = 275.
    ExpectWithinAPixel(BoundsOf(picture, Near({255, 0, 255, 255}, 2)),
                       Eng::Rect::MinMaxRect(Pixels({120, 0}, {60, 30}).xMin(), Pixels({120, -60}, {60, 30}).yMin(),
                                             Pixels({120, 0}, {60, 30}).xMax(), Pixels({120, 100}, {60, 30}).yMax()));
}

TEST_F(UiRendererTest, ImagesShowTheirFilledPartAndTheirGroupsAlpha) {
    struct Case {
        const char* name;
        Eng::Image::Type type;
        Eng::Image::FillMethod method;
        float fill;
        Eng::Rect expected;  // of the 200 x 100 rectangle, in its 0..1 square
    };
    // The simple case has a fill of 0.3 but expects the whole rectangle, as the fill counts only
    // for the filled type. Three quarters of a circle touch all four sides, so their bounds look
    // like a full image and the empty quarter is checked after the loop.
    const Case cases[] = {
        {"simple", Eng::Image::Type::Simple, Eng::Image::FillMethod::Horizontal, 0.3f, {0, 0, 1, 1}},
        {"horizontal half", Eng::Image::Type::Filled, Eng::Image::FillMethod::Horizontal, 0.5f, {0, 0, 0.5f, 1}},
        {"vertical quarter", Eng::Image::Type::Filled, Eng::Image::FillMethod::Vertical, 0.25f, {0, 0, 1, 0.25f}},
        {"radial quarter, clockwise from the top",
         Eng::Image::Type::Filled,
         Eng::Image::FillMethod::Radial360,
         0.25f,
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"radial three quarters", Eng::Image::Type::Filled, Eng::Image::FillMethod::Radial360, 0.75f, {0, 0, 1, 1}},
    };
    const Eng::Vector2 size(200, 100);
    Eng::Image* image = ImageOn(Element(canvas, {30, -20}, size), {1, 0, 0, 1});
    const Eng::Rect area = Pixels({30, -20}, size);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillAmount = c.fill;
        Frame();
        const Eng::Texture2D picture = Picture();
        // Scales the unit square to pixels: the horizontal half of an area at x = 170, 200 wide,
        // covers 170 to 270.
        const Eng::Rect expected(area.x + c.expected.x * area.width, area.y + c.expected.y * area.height,
                                 c.expected.width * area.width, c.expected.height * area.height);
        ExpectWithinAPixel(BoundsOf(picture, Near({255, 0, 0, 255}, 2)), expected);
    }
    // Three quarters clockwise from the top leave the top-left quarter empty.
    const Eng::Texture2D radial = Picture();
    // The image still has the state of the last case. Two pixels are left out on each side to
    // avoid the edges, giving columns 172 to 268 and rows 142 to 188.
    EXPECT_EQ(Count(radial, static_cast<int>(area.x) + 2, static_cast<int>(area.center().y) + 2,
                    static_cast<int>(area.center().x) - 2, static_cast<int>(area.yMax()) - 2, Near({255, 0, 0, 255}, 2)),
              0);

    // Back to a full image, as the centre sampled below is the very point where the radial fill's
    // edges meet.
    image->type = Eng::Image::Type::Simple;
    // The group sits on the canvas, above the image, so its alpha has to reach the child: red at
    // half strength over black is about 128.
    canvas->sceneObject()->AddComponent<Eng::CanvasGroup>()->alpha = 0.5f;
    Frame();
    const Eng::Color32 half = Picture().GetPixel32(static_cast<int>(area.center().x), static_cast<int>(area.center().y));
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
}

TEST_F(UiRendererTest, AnImageShowsItsSpritesPixelsTinted) {
    TestSupport::TempDir assets;
    Eng::Assets::SetRoot(assets.path());
    Eng::Texture2D picture(2, 1);  // red on the left, white on the right
    picture.SetPixel32(0, 0, {255, 0, 0, 255});
    picture.SetPixel32(1, 0, {255, 255, 255, 255});
    const auto png = picture.EncodeToPNG();
    std::ofstream(assets.path() / "Badge.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    // The tint multiplies each channel: red stays (255, 0, 0) and white becomes (255, 255, 0).
    Eng::Image* image = ImageOn(Element(canvas, {0, 0}, {200, 100}), {1, 1, 0, 1});  // yellow tint
    image->sprite = "Badge";
    Frame();
    const Eng::Texture2D shown = Picture();
    const Eng::Rect area = Pixels({0, 0}, {200, 100});
    // Ten pixels in from either end stays well away from the middle, where the two stretched
    // pixels meet and could be mixed.
    EXPECT_TRUE(Near({255, 0, 0, 255})(shown.GetPixel32(static_cast<int>(area.x) + 10, static_cast<int>(area.center().y))));
    EXPECT_TRUE(
        Near({255, 255, 0, 255})(shown.GetPixel32(static_cast<int>(area.xMax()) - 10, static_cast<int>(area.center().y))));
}

TEST_F(UiRendererTest, AScrollViewClipsItsContentToItsViewport) {
    Eng::RectTransform* view = Element(canvas, {-40, 10}, {200, 120});
    ImageOn(view, {0, 0, 0.5f, 1});
    auto* scroll = view->sceneObject()->AddComponent<Eng::ScrollRect>();
    // Larger than the whole window, so without clipping it would reach far beyond the view.
    Eng::RectTransform* content = Element(view, {0, 0}, {600, 600});
    scroll->content = content;
    ImageOn(content, {1, 0.5f, 0, 1});
    // What lies beside the scroll view is not clipped.
    Eng::RectTransform* sibling = Element(canvas, {170, 0}, {60, 60});
    ImageOn(sibling, {0, 1, 0, 1});
    Frame();
    const Eng::Texture2D picture = Picture();
    ExpectWithinAPixel(BoundsOf(picture, Near({255, 128, 0, 255}, 3)), Pixels({-40, 10}, {200, 120}));
    ExpectWithinAPixel(BoundsOf(picture, Near({0, 255, 0, 255}, 3)), Pixels({170, 0}, {60, 60}));
}

TEST_F(UiRendererTest, ASliderShowsItsValueThroughItsFillImage) {
    Eng::RectTransform* bar = Element(canvas, {0, 0}, {300, 40});
    auto* slider = bar->sceneObject()->AddComponent<Eng::Slider>();
    // With a size of zero, whatever shows must come from the slider's own placing of it.
    Eng::RectTransform* fill = Element(bar, {0, 0}, {0, 0});
    ImageOn(fill, {0, 1, 0, 1});
    slider->fillRect = fill;
    slider->SetValue(0.3f);
    slider->UpdateVisuals();
    Frame();
    // The bar starts at 240 - 150 = 90, and 0.3 of its 300 pixels makes the fill 90 wide.
    ExpectWithinAPixel(BoundsOf(Picture(), Green()), Eng::Rect(kWidth / 2 - 150, kHeight / 2 - 20, 90, 40));
}

TEST_F(UiRendererTest, CanvasesDrawInSortOrderWhateverTheirOrderOfMaking) {
    Eng::RectTransform* top = MakeCanvas(5);
    ImageOn(Element(top, {0, 0}, {100, 100}), {0, 1, 0, 1});
    ImageOn(Element(canvas, {0, 0}, {100, 100}), {1, 0, 0, 1});
    // Made last but sorted lowest: if the order of making decided, this blue square would cover
    // the others.
    Eng::RectTransform* bottom = MakeCanvas(-5);
    ImageOn(Element(bottom, {0, 0}, {100, 100}), {0, 0, 1, 1});
    Frame();
    EXPECT_TRUE(Near({0, 255, 0, 255})(Picture().GetPixel32(kWidth / 2, kHeight / 2)));
}

TEST_F(UiRendererTest, AResizedWindowKeepsTheUiInsideTheScreen) {
    Eng::RectTransform* full = Element(canvas, {0, 0}, {0, 0});
    full->SetAnchorMin({0, 0});
    full->SetAnchorMax({1, 1});
    // With anchors on opposite corners the size is relative to the parent, so zero means exactly
    // as large as the canvas.
    full->SetSizeDelta({0, 0});
    ImageOn(full, {0, 0, 1, 1});
    Eng::RectTransform* badge = Element(canvas, {0, 0}, {40, 40});
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    // Pivot and anchor are both the top right corner, so a position of zero keeps the badge there
    // at whatever size the window has.
    badge->SetPivot({1, 1});
    badge->SetAnchoredPosition({0, 0});
    ImageOn(badge, {1, 1, 0, 1});

    front->window().SetSize(300, 420);
    Frame();
    // Checked after the frame, which handles the window's events; the numbers below depend on the
    // new size.
    ASSERT_EQ(Eng::Screen::width(), 300);
    ASSERT_EQ(Eng::Screen::height(), 420);
    EXPECT_EQ(Eng::Screen::safeArea().width, 300.0f);
    const Eng::Texture2D picture = Picture();
    ASSERT_EQ(picture.width(), 300);
    EXPECT_EQ(Count(picture, 0, 0, 300, 420, Near({0, 0, 0, 255})), 0) << "the background no longer fills the screen";
    // 300 - 40 = 260 and 420 - 40 = 380.
    ExpectWithinAPixel(BoundsOf(picture, Near({255, 255, 0, 255})), Eng::Rect(260, 380, 40, 40));
}

}  // namespace
}  // namespace DesktopTest
