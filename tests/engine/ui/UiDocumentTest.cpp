/*
 * Checks UI built from JSON documents, from single field values up to a button that answers taps.
 * Each test writes its document under a key, loads it as a scene or as a template to clone, and
 * looks components up by a path below the root. Some tests compare fields and references, others
 * the positions and values that result once the objects are in place. The scene tests share the
 * fixture's active scene, so those that load in a loop destroy their roots before the next pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace Eng;
using DataTest::Check;
using DataTest::ComponentAt;

class UiDocumentTest : public DataTest::EngineAssetsFixture {
protected:
    // Sets up the screen and input the tests rely on; the expected scale factors and tap positions
    // assume 1000 x 2000.
    UiTest::ScreenAndInput screen;
    void Tap(Vector2 p) { UiTest::Tap(engine, p); }
};

// Every UI component with designer values; a world-space canvas, so waking drives nothing the
// checks read. The scaler scales 1000 x 2000 against 500 x 1000 by 2, as the canvas says.
constexpr const char* kHud = R"({"objects": [{
    "name": "Hud",
    "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [800, 600]}},
        {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "scaleFactor": 2, "worldCamera": {"ref": "Hud/Eye"},
                                      "planeDistance": 50, "sortingOrder": 3, "overrideSorting": true}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [500, 1000],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false, "blocksRaycasts": false,
                                           "ignoreParentGroups": true}},
        {"type": "EventSystem", "fields": {"pixelDragThreshold": 25}}],
    "children": [
        {"name": "Eye", "components": [{"type": "Camera"}]},
        {"name": "Panel", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                 "sizeDelta": [300, 200], "anchoredPosition": [20, -30]}},
            {"type": "Image", "fields": {"color": "#FF000080", "raycastTarget": false, "sprite": "ui/panel",
                                         "type": "Sliced", "fillAmount": 0.5, "spriteSize": [64, 32]}},
            {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 1, "right": 2, "top": 3, "bottom": 4},
                                                       "childAlignment": "LowerRight", "spacing": 6,
                                                       "childControlWidth": true, "childControlHeight": true,
                                                       "childForceExpandWidth": false, "childForceExpandHeight": false}},
            {"type": "LayoutElement", "fields": {"ignoreLayout": true, "minWidth": 10, "minHeight": 11,
                                                 "preferredWidth": 12, "preferredHeight": 13,
                                                 "flexibleWidth": 1, "flexibleHeight": 2}}]},
        {"name": "Label", "components": [
            {"type": "RectTransform"},
            {"type": "Text", "fields": {"text": "Fines: 12", "fontSize": 28, "lineSpacing": 1.5, "color": [0, 0, 1]}}]},
        {"name": "Pay", "components": [
            {"type": "RectTransform"}, {"type": "Image"},
            {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"ref": "Hud/Pay"}}}]},
        {"name": "Volume", "components": [
            {"type": "RectTransform"},
            {"type": "Slider", "fields": {"fillRect": {"ref": "Hud/Volume/Fill"}, "handleRect": {"ref": "#knob"},
                                          "targetGraphic": {"ref": "Hud/Volume/Fill"},
                                          "minValue": 10, "maxValue": 20, "wholeNumbers": true, "value": 15}}],
         "children": [
            {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Handle", "id": "knob", "components": [{"type": "RectTransform"}]}]},
        {"name": "List", "components": [
            {"type": "RectTransform"},
            {"type": "ScrollRect", "fields": {"content": {"ref": "Hud/List/View/Items"}, "viewport": {"ref": "Hud/List/View"},
                                              "horizontal": false, "inertia": false, "decelerationRate": 0.5}}],
         "children": [{"name": "View", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Items", "components": [{"type": "RectTransform"},
                                             {"type": "HorizontalLayoutGroup", "fields": {"spacing": 4}}]}]}]},
        {"name": "Hint", "components": [
            {"type": "TextMesh", "fields": {"text": "Tap!", "color": "#00FF00", "fontSize": 20}},
            {"type": "EventTrigger"}]}]}]})";

// Each check names a component type and a path below Hud, with the empty path meaning Hud itself.
// It also receives the root, so a reference can be compared with the component found in that same
// tree. A reference that still pointed into another copy would fail.
TEST_F(UiDocumentTest, UiComponentsKeepTheirFieldsAndReferencesWhenLoadedAndCloned) {
    Write("templates/Hud", kHud);
    DataTest::ExpectLoadedAndCloned("templates/Hud", {
        Check<RectTransform>("", [](RectTransform& r, SceneObject&) { EXPECT_EQ(r.sizeDelta(), Vector2(800, 600)); }),
        Check<Canvas>("", [](Canvas& c, SceneObject& root) {
            EXPECT_EQ(c.renderMode(), RenderMode::WorldSpace);
            // The canvas field and the scaler agree on purpose: 1000 / 500 and 2000 / 1000 are
            // both 2, so any blend of width and height is 2 as well.
            EXPECT_FLOAT_EQ(c.scaleFactor(), 2);
            // The document's reference path starts with the root's name, as in Hud/Eye, while the
            // lookup here starts below the root.
            EXPECT_EQ(c.worldCamera(), ComponentAt<Camera>(root, "Eye"));
            EXPECT_FLOAT_EQ(c.planeDistance(), 50);
            EXPECT_EQ(c.sortingOrder, 3);
            EXPECT_TRUE(c.overrideSorting);
        }),
        Check<CanvasScaler>("", [](CanvasScaler& s, SceneObject&) {
            EXPECT_EQ(s.uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
            EXPECT_EQ(s.referenceResolution(), Vector2(500, 1000));
            EXPECT_FLOAT_EQ(s.matchWidthOrHeight(), 0.5f);
        }),
        Check<CanvasGroup>("", [](CanvasGroup& g, SceneObject&) {
            EXPECT_FLOAT_EQ(g.alpha, 0.5f);
            EXPECT_FALSE(g.interactable);
            EXPECT_FALSE(g.blocksRaycasts);
            EXPECT_TRUE(g.ignoreParentGroups);
        }),
        Check<EventSystem>("", [](EventSystem& e, SceneObject&) { EXPECT_EQ(e.pixelDragThreshold, 25); }),
        Check<RectTransform>("Panel", [](RectTransform& r, SceneObject&) {
            EXPECT_EQ(r.anchorMin(), Vector2(0, 1));
            EXPECT_EQ(r.anchorMax(), Vector2(0, 1));
            EXPECT_EQ(r.pivot(), Vector2(0, 1));
            EXPECT_EQ(r.sizeDelta(), Vector2(300, 200));
            // Both anchors lie on the parent's top-left corner, (-400, 300) from its centre.
            // Adding (20, -30) gives the local position (-380, 270).
            EXPECT_EQ(r.anchoredPosition(), Vector2(20, -30));
            // The top-left corner of an 800 x 600 parent whose pivot is its centre.
            EXPECT_EQ(r.localPosition(), Vector3(-380, 270, 0));
        }),
        Check<Image>("Panel", [](Image& i, SceneObject&) {
            // The last two hex digits are the alpha: 80 hex is 128, or about 0.5.
            EXPECT_EQ(i.color, Color(1, 0, 0, 128 / 255.0f));
            EXPECT_FALSE(i.raycastTarget);
            // The name is kept as plain text. The test writes no such picture, so this does not
            // depend on one being loaded.
            EXPECT_EQ(i.sprite, "ui/panel");
            EXPECT_EQ(i.type, Image::Type::Sliced);
            EXPECT_FLOAT_EQ(i.fillAmount, 0.5f);
            EXPECT_EQ(i.spriteSize, Vector2(64, 32));
        }),
        Check<VerticalLayoutGroup>("Panel", [](VerticalLayoutGroup& g, SceneObject&) {
            // Four different numbers, so two swapped sides would show.
            EXPECT_EQ(g.padding.left, 1);
            EXPECT_EQ(g.padding.right, 2);
            EXPECT_EQ(g.padding.top, 3);
            EXPECT_EQ(g.padding.bottom, 4);
            EXPECT_EQ(g.childAlignment, TextAnchor::LowerRight);
            EXPECT_FLOAT_EQ(g.spacing, 6);
            EXPECT_TRUE(g.childControlWidth);
            EXPECT_TRUE(g.childControlHeight);
            EXPECT_FALSE(g.childForceExpandWidth);
            EXPECT_FALSE(g.childForceExpandHeight);
        }),
        Check<LayoutElement>("Panel", [](LayoutElement& e, SceneObject&) {
            EXPECT_TRUE(e.ignoreLayout);
            // Again each size has its own number, except that the flexible width shares its 1 with
            // nothing else in this component, so a mixed-up field cannot pass unnoticed.
            EXPECT_FLOAT_EQ(e.minWidth(), 10);
            EXPECT_FLOAT_EQ(e.minHeight(), 11);
            EXPECT_FLOAT_EQ(e.preferredWidth(), 12);
            EXPECT_FLOAT_EQ(e.preferredHeight(), 13);
            EXPECT_FLOAT_EQ(e.flexibleWidth(), 1);
            EXPECT_FLOAT_EQ(e.flexibleHeight(), 2);
        }),
        Check<Text>("Label", [](Text& t, SceneObject&) {
            EXPECT_EQ(t.text, "Fines: 12");
            EXPECT_EQ(t.fontSize, 28);
            EXPECT_FLOAT_EQ(t.lineSpacing, 1.5f);
            // The document gives three numbers, and the missing alpha becomes 1.
            EXPECT_EQ(t.color, Color(0, 0, 1, 1));
        }),
        Check<Button>("Pay", [](Button& b, SceneObject& root) {
            EXPECT_FALSE(b.interactable());
            // The reference names the object Pay, and the field resolves to the Image on it.
            EXPECT_EQ(b.targetGraphic.Get(), ComponentAt<Image>(root, "Pay"));
        }),
        Check<Slider>("Volume", [](Slider& s, SceneObject& root) {
            EXPECT_EQ(s.fillRect.Get(), ComponentAt<RectTransform>(root, "Volume/Fill"));
            // Found through the id knob, not through a path; the object's own name is Handle.
            EXPECT_EQ(s.handleRect.Get(), ComponentAt<RectTransform>(root, "Volume/Handle"));
            // The same path as fillRect, yet a different component. Fill has both a RectTransform
            // and an Image, and the type of the field decides which one is meant.
            EXPECT_EQ(s.targetGraphic.Get(), ComponentAt<Image>(root, "Volume/Fill"));
            EXPECT_FLOAT_EQ(s.minValue(), 10);
            EXPECT_FLOAT_EQ(s.maxValue(), 20);
            EXPECT_TRUE(s.wholeNumbers());
            // 15 is whole and lies between 10 and 20, so neither rounding nor the limits change
            // it.
            EXPECT_FLOAT_EQ(s.value(), 15);
        }),
        Check<ScrollRect>("List", [](ScrollRect& s, SceneObject& root) {
            EXPECT_EQ(s.content.Get(), ComponentAt<RectTransform>(root, "List/View/Items"));
            EXPECT_EQ(s.viewport.Get(), ComponentAt<RectTransform>(root, "List/View"));
            EXPECT_FALSE(s.horizontal);
            // Not mentioned in the document, so this is the component's default, which loading
            // must leave alone.
            EXPECT_TRUE(s.vertical);
            EXPECT_FALSE(s.inertia);
            EXPECT_FLOAT_EQ(s.decelerationRate, 0.5f);
        }),
        Check<HorizontalLayoutGroup>("List/View/Items", [](HorizontalLayoutGroup& g, SceneObject&) {
            EXPECT_FLOAT_EQ(g.spacing, 4);
            // Also absent from the document and left at its default, unlike on the panel, where it
            // is switched off.
            EXPECT_TRUE(g.childForceExpandWidth);
        }),
        Check<TextMesh>("Hint", [](TextMesh& t, SceneObject&) {
            EXPECT_EQ(t.text, "Tap!");
            // Six hex digits carry no alpha, so the colour is fully opaque.
            EXPECT_EQ(t.color, Color(0, 1, 0, 1));
            EXPECT_FLOAT_EQ(t.fontSize, 20);
        }),
        Check<EventTrigger>("Hint", [](EventTrigger& t, SceneObject&) { EXPECT_TRUE(t.triggers.empty()); }),
    });
}

// A badge in the top-right corner of whatever rectangle holds it.
constexpr const char* kBadge = R"({"objects": [{"name": "Badge", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [50, 50],
                                         "anchoredPosition": [-10, -10]}},
    {"type": "Image"}]}]})";

TEST_F(UiDocumentTest, AClonedRectangleTakesItsAnchoredPlaceInItsNewParent) {
    Write("templates/Badge", kBadge);
    SceneObject* frame = SceneObject::Create("Frame");
    // The badge has to be placed against this size, which its template knows nothing about.
    frame->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
    SceneObject* badge = Instantiate(Assets::LoadTemplate("templates/Badge"), frame->transform());
    ASSERT_NE(badge, nullptr);
    auto* rect = badge->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-10, -10));
    // The frame's top-right corner is (200, 100) from its centre, and the offset of (-10, -10)
    // leads to (190, 90).
    EXPECT_EQ(rect->localPosition(), Vector3(190, 90, 0));
}

TEST_F(UiDocumentTest, ACanvasListedBeforeItsScalerIsPlacedWithTheScalersFactor) {
    Write("scenes/Menu", R"({"objects": [{"name": "Menu", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [500, 1000]}}]}]})");
    // No engine step follows, so the scaler's factor must already be in effect when loading
    // returns.
    ASSERT_TRUE(Assets::LoadScene("scenes/Menu", *engine.activeScene()));
    auto* canvas = ComponentAt<Canvas>(*DataTest::RootNamed(*engine.activeScene(), "Menu"), "");
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // The canvas covers the screen in its own units: 1000 / 2 by 2000 / 2.
    EXPECT_EQ(canvas->rectTransform()->sizeDelta(), Vector2(500, 1000));
}

// Loads the same slider with three values and compares what it reports and how far its fill
// reaches. The range is 10 to 20 in each case.
TEST_F(UiDocumentTest, ASliderShowsItsLoadedValueInsideItsLimitsOnceAwake) {
    struct Case {
        float value;
        bool wholeNumbers;
        float shown;
        // The expected right anchor of the fill, which is the value's share of the range.
        float fill;
    };
    // 15 is halfway, so the fill is 0.5. 25 is cut to the maximum of 20 and fills everything. 12.4
    // is rounded to 12, which gives (12 - 10) / 10 = 0.2.
    const Case cases[] = {{15, false, 15, 0.5f}, {25, false, 20, 1}, {12.4f, true, 12, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The loop variable is a reference into the array, so the pointer difference is the case's
        // index. Each case thus gets a document of its own; with a copy the subtraction would be
        // meaningless.
        const std::string key = "scenes/Volume" + std::to_string(&c - cases);
        // The flag and the number are pasted in as JSON text. The flag has to be spelled true or
        // false, and 12.4 comes out as 12.400000, which is still a valid number.
        Write(key, R"({"objects": [{"name": "Volume", "components": [
            {"type": "RectTransform"},
            {"type": "Slider", "fields": {"fillRect": {"ref": "Volume/Fill"}, "minValue": 10, "maxValue": 20,
                                          "wholeNumbers": )" + std::string(c.wholeNumbers ? "true" : "false") +
                                      R"(, "value": )" + std::to_string(c.value) + R"(}}],
            "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]}]})");
        ASSERT_TRUE(Assets::LoadScene(key, *engine.activeScene()));
        SceneObject* volume = DataTest::RootNamed(*engine.activeScene(), "Volume");
        EXPECT_FLOAT_EQ(volume->GetComponent<Slider>()->value(), c.shown);
        EXPECT_FLOAT_EQ(ComponentAt<RectTransform>(*volume, "Fill")->anchorMax().x, c.fill);
        // Removed at once, because the next pass loads another root with the same name and looks
        // it up by that name.
        Object::DestroyImmediate(volume);
    }
}

// An overlay canvas over the whole 1000 x 2000 screen and an event system; the button sits in
// the centre.
constexpr const char* kMenu = R"({"objects": [
    {"name": "Events", "components": [{"type": "EventSystem"}]},
    {"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [%s]}]})";
// The id sits on the Image component itself. Referring to it by id lets the same text work both as
// a child of Menu and as the root of a template, where a path would have to start differently.
constexpr const char* kPayButton = R"({"name": "Pay", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "Image", "id": "payImage"},
    {"type": "Button", "fields": {"targetGraphic": {"ref": "#payImage"}}}]})";

// Puts the children's JSON in place of the two-character marker in kMenu. An empty string leaves
// an empty child list. The marker must be there, since replace throws when find comes back without
// a position.
std::string Menu(const std::string& children) {
    std::string text = kMenu;
    text.replace(text.find("%s"), 2, children);
    return text;
}

TEST_F(UiDocumentTest, AButtonFromADocumentTakesClicksThroughTheEventSystem) {
    // The button comes with the scene, or is cloned into the loaded canvas from a template.
    for (const bool fromTemplate : {false, true}) {
        SCOPED_TRACE(fromTemplate ? "cloned" : "loaded");
        const std::string scene = fromTemplate ? "scenes/EmptyMenu" : "scenes/Menu";
        // Written in both passes, though only the second one clones it.
        Write("templates/Pay", std::string(R"({"objects": [)") + kPayButton + "]}");
        Write(scene, Menu(fromTemplate ? "" : kPayButton));
        ASSERT_TRUE(Assets::LoadScene(scene, *engine.activeScene()));
        SceneObject* menu = DataTest::RootNamed(*engine.activeScene(), "Menu");
        ASSERT_NE(menu, nullptr);
        if (fromTemplate) {
            // The scene is already loaded at this point, so the button joins a canvas that is in
            // use.
            ASSERT_NE(Instantiate(Assets::LoadTemplate("templates/Pay"), menu->transform()), nullptr);
        }
        // Finds the button in either pass, since it ends up below Menu both ways.
        auto* button = menu->GetComponentInChildren<Button>();
        ASSERT_NE(button, nullptr);
        int clicks = 0;
        // The listener holds a reference to this pass's counter, so the button must not outlive
        // the pass. Destroying the menu below sees to that.
        button->onClick.AddListener([&] { ++clicks; });

        Tap({500, 1000});
        EXPECT_EQ(clicks, 1);
        // The button is 200 x 100 around (500, 1000) and so ends at y 1050; this tap is 150 px
        // beyond it.
        Tap({500, 1200});  // outside the button
        EXPECT_EQ(clicks, 1);
        Object::DestroyImmediate(menu);
        // Both roots go before the next pass, which loads its own Menu and Events. Otherwise the
        // lookups by name could find the old objects, and two event systems would be present for
        // the taps.
        Object::DestroyImmediate(DataTest::RootNamed(*engine.activeScene(), "Events"));
    }
}

}  // namespace
