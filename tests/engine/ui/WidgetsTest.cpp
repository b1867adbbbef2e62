/*
 * Drives buttons and sliders on a live canvas and checks what their listeners hear. Button taps
 * mostly go in as touch input and reach the widget through engine frames, so hit testing and event
 * dispatch take part, while slider values are set by direct calls. The slider fixture builds on
 * the button one and adds a fill, a handle and a record of the reported values. The listener test
 * works on a bare event, without an engine.
 */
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
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace Eng {
namespace {

class WidgetsTest : public ::testing::Test {
protected:
    // Members are built in this order, so the engine exists and the screen has its size before the
    // canvas and its event system are created.
    Engine engine;
    UiTest::ScreenAndInput screen;
    Canvas* canvas = UiTest::CreateEventSystemAndCanvas();

    // An image of `size` centred on the screen's centre.
    SceneObject* Element(const char* name, Transform* parent, Vector2 size) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->AddComponent<RectTransform>()->SetSizeDelta(size);
        o->AddComponent<Image>();
        return o;
    }
    // The default point is the middle of the 1000 x 2000 screen, where the centred elements lie.
    void Tap(Vector2 p = {500, 1000}) { UiTest::Tap(engine, p); }
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhileItAndItsGroupsAllowIt) {
    SceneObject* panel = Element("Panel", canvas->transform(), {600, 600});
    auto* button = Element("Button", panel->transform(), {200, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    // The button itself was enabled again first, so only the panel's group can stop the next tap.
    auto* outer = panel->AddComponent<CanvasGroup>();
    outer->interactable = false;
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
    // A group that ignores its parents ends the walk up.
    button->sceneObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    Tap();
    EXPECT_EQ(clicks, 2);

    // Secondary-button clicks do nothing.
    PointerEventData right;
    right.button = InputButton::Right;
    // Handed straight to the button while it is interactable, so only the kind of pointer button
    // can stop the click.
    button->OnPointerClick(right);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, AnElementOnTopTakesTheTapAwayFromTheButton) {
    auto* button = Element("Button", canvas->transform(), {200, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Made after the button under the same parent, so it lies on top, and it fills the screen: its
    // image takes the tap.
    SceneObject* cover = Element("Cover", canvas->transform(), {1000, 2000});
    Tap();
    EXPECT_EQ(clicks, 0);
    cover->GetComponent<Image>()->raycastTarget = false;
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST(UIEventTest, ListenersChangedDuringAnInvocationTakeEffectAsTheWalkGoes) {
    UIEvent<int> event;
    std::vector<int> seen;
    // Gets its real value only after the first listener is added. That listener holds it by
    // reference, so it reads the id when the event is invoked.
    UIEvent<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        seen.push_back(v);
        event.RemoveListener(second);
        // This listener outlives the call that adds it, so it may use seen but not v.
        event.AddListener([&](int w) { seen.push_back(100 + w); });
    });
    second = event.AddListener([&](int v) { seen.push_back(-v); });
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));  // removed before its turn; the new one waits
    EXPECT_FALSE(event.RemoveListener(second));
    event.Invoke(2);
    // The first listener gives 2 and adds another, which waits its turn; the one added in the
    // first round gives 100 + 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(event.listenerCount(), 0);
    EXPECT_EQ(seen.size(), 3u);
}

class SliderTest : public WidgetsTest {
protected:
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
    void SetUp() override {
        WidgetsTest::SetUp();
        SceneObject* o = Element("Slider", canvas->transform(), {400, 40});
        fill = Element("Fill", o->transform(), {0, 0})->GetComponent<RectTransform>();
        handle = Element("Handle", o->transform(), {20, 0})->GetComponent<RectTransform>();
        slider = o->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
};

TEST_F(SliderTest, ValuesAreClampedAndListenersHearOnlyChanges) {
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValue(7.0f);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);

    slider->SetMinValue(10.0f);
    slider->SetMaxValue(20.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // A quarter of the way from 10 to 20 is 12.5, a midpoint that the whole-number step below then
    // has to round.
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 12.0f);  // midpoints go to the even neighbour
    // Both limits are now 10. Dividing by a range of zero width would give no number, so the
    // normalized value must read 0.
    slider->SetMaxValue(10.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(SliderTest, TheFillSpansTheValueAndTheHandleStandsOnIt) {
    // The slider is 400 wide around x 500, so it starts at 300. 0.3 of 400 is 120, which puts the
    // handle at 420.
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(fill->rect().width, 120.0f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->position().x, 500.0f - 200.0f + 120.0f);

    Image* image = fill->GetComponent<Image>();
    // Switched before the next SetValue, so that update goes into fillAmount and the rect keeps
    // the full 400 instead of shrinking to 320.
    image->type = Image::Type::Filled;
    slider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(fill->rect().width, 400.0f);
}

}  // namespace
}  // namespace Eng
