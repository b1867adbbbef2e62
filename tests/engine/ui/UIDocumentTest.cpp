/*
 * Writes a small JSON document, instantiates it as a template and checks that the rectangle, group
 * and text components carry the values given there.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/data/DataTestSupport.h"

namespace {

using UIDocumentTest = DataTest::AssetsFixture;

TEST_F(UIDocumentTest, UIElementsComeFromDocumentsWithTheirValues) {
    Eng::Engine engine;
    Write("ui/Panel", R"({"objects": [{"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "CanvasGroup", "fields": {"alpha": 0.25, "blocksRaycasts": false}},
        {"type": "Text", "fields": {"text": "12%", "raycastTarget": false}}]}]})");
    // No parent is passed, so the panel becomes a root object and its values are read without any
    // canvas around it.
    Eng::SceneObject* panel = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Panel"));
    auto* rect = panel->GetComponent<Eng::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The object's transform is the RectTransform itself; the document's component does not sit
    // beside a plain transform.
    EXPECT_EQ(panel->transform(), rect);
    EXPECT_EQ(rect->anchorMax(), Eng::Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), Eng::Vector2(0, 0));
    auto* group = panel->GetComponent<Eng::CanvasGroup>();
    // 0.25 and false are read back here, so both a number and a flag are covered.
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(panel->GetComponent<Eng::Text>()->text, "12%");
    EXPECT_FALSE(panel->GetComponent<Eng::Text>()->raycastTarget);
}

}  // namespace
