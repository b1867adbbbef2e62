/*
 * Checks tweens on interface components by stepping an engine and reading the component's fields
 * back. The fixture builds one object with a RectTransform, and each test adds the components it
 * needs to that object. As with transforms, a tween may change only the part it was made for, and
 * must end when its component is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Eng {
namespace {

class UiTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = SceneObject::Create("Panel");
        rect = object->AddComponent<RectTransform>();
    }
    Engine engine;
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(UiTweensTest, FadesColoursFillsAndMovesUiElements) {
    auto* group = object->AddComponent<CanvasGroup>();
    auto* image = object->AddComponent<Image>();
    image->fillAmount = 0.0f;
    // The x of 5 is there to catch a vertical tween that writes both axes; it must still be 5 at
    // the end.
    rect->SetAnchoredPosition({5, 0});
    rect->SetPivot({0, 0});
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo(image, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::AnchorPosY(rect, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::PivotX(rect, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    // Red and green are halfway from 1 to 0, while blue and alpha start and end at 1.
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 1, 1));
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(rect->pivot().x, 0.5f);
}

TEST_F(UiTweensTest, GraphicFadeTouchesOnlyAlpha) {
    auto* text = object->AddComponent<Text>();
    // Fully transparent red: the fade must raise alpha from 0 to 1 and leave the red alone.
    text->color = Color(1, 0, 0, 0);
    Tweens::Fade(text, 1.0f, 0.5f);
    engine.Step(0.5);
    EXPECT_EQ(text->color, Color(1, 0, 0, 1));
}

TEST_F(UiTweensTest, AnElementDestroyedMidFadeIsLeftAlone) {
    auto* group = object->AddComponent<CanvasGroup>();
    Tween t = Tweens::Fade(group, 0.0f, 1.0f);
    engine.Step(0.25);
    Object::Destroy(group);
    // Only the component is destroyed; its object lives on. The two further steps give the tween
    // the chance to write into the removed group if it were not dropped.
    engine.Step(0.25);
    engine.Step(0.25);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace Eng
