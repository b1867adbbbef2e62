/*
 * Feeds touches and mouse input to the event system and checks which UI elements hear about it.
 * The elements sit on one canvas over a 1000 x 2000 screen, and each carries a recorder that
 * appends its object's name and the event to one shared log. Fed input takes effect in the next
 * engine step, so the tests feed, step and then compare the whole log, order included. Hit lists
 * are also asked for directly with RaycastAll, which is called without a step in between.
 */
#include "engine/ui/EventSystem.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestSupport.h"

namespace Eng {
namespace {

class Recorder : public EventTrigger {
public:
    // Must be set before an event arrives, because the handlers use it unchecked. Element does
    // this right after adding the component, and the log itself belongs to the fixture.
    std::vector<std::string>* lines = nullptr;
    void OnPointerDown(PointerEventData&) override { lines->push_back(name() + " down"); }
    void OnPointerUp(PointerEventData&) override { lines->push_back(name() + " up"); }
    void OnPointerClick(PointerEventData&) override { lines->push_back(name() + " click"); }
    void OnDrag(PointerEventData&) override { lines->push_back(name() + " drag"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, which keeps the recorders' pointers
    // valid for as long as the engine lives.
    std::vector<std::string> log;
    Engine engine;
    UiTest::ScreenAndInput screen;
    // Member initialisers run in declaration order, so the engine and the screen already exist
    // when this creates its objects.
    Canvas* canvas = UiTest::CreateEventSystemAndCanvas();

    // A full-rect element or one of the given size centred at `center` (canvas units).
    SceneObject* Element(const char* name, Transform* parent, Vector2 center, Vector2 size) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        o->AddComponent<Image>();
        o->AddComponent<Recorder>()->lines = &log;
        return o;
    }
    void Tap(Vector2 p) { UiTest::Tap(engine, p); }
};

TEST_F(EventSystemTest, TheTopmostElementUnderThePointerTakesDownUpAndClick) {
    // The canvas spans the screen; its centre (500, 1000) is the anchored origin.
    Element("Back", canvas->transform(), {0, 0}, {1000, 2000});
    // Added after Back under the same parent, so it lies on top. It covers x 400 to 600 and y 900
    // to 1100 on the screen; the later tap at (100, 100) misses it and reaches Back.
    Element("Front", canvas->transform(), {0, 0}, {200, 200});
    Tap({500, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Front down", "Front up", "Front click"}));
    log.clear();
    Tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Back down", "Back up", "Back click"}));
}

TEST_F(EventSystemTest, GroupsThatBlockNoRaycastsLetThePointerThrough) {
    Element("Back", canvas->transform(), {0, 0}, {1000, 2000});
    SceneObject* front = Element("Front", canvas->transform(), {0, 0}, {200, 200});
    // Front still lies on top at the tapped point. The group's flag alone makes the pointer pass
    // on to Back.
    front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({500, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Back down", "Back up", "Back click"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereGivesNoClickAndDragStartsAfterTheThreshold) {
    Element("A", canvas->transform(), {0, 0}, {1000, 2000});
    Input::FeedTouchDown(0, {500, 1000});
    engine.Step(0.02);
    // 5 px from the press is still inside the drag threshold, so the log holds nothing but the
    // press.
    Input::FeedTouchMove(0, {505, 1000});
    engine.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"A down"}));
    // Now 30 px from the press, which is past the threshold. This step and the next one, which
    // moves again, give one drag line each.
    Input::FeedTouchMove(0, {530, 1000});
    engine.Step(0.02);
    Input::FeedTouchMove(0, {560, 1000});
    engine.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A drag", "A drag"}));
    log.clear();

    // B covers x 850 to 950 and C x 50 to 150. Both appear while finger 0 is still held on A, and
    // neither reaches x 560, so the release there is still over A and counts as a click even after
    // the drag.
    SceneObject* b = Element("B", canvas->transform(), {400, 0}, {100, 100});
    (void)b;
    Element("C", canvas->transform(), {-400, 0}, {100, 100});
    Input::FeedTouchUp(0, {560, 1000});
    engine.Step(0.02);
    Input::FeedTouchDown(1, {900, 1000});
    engine.Step(0.02);
    // 2 px stays under the threshold, so B gets no drag line.
    Input::FeedTouchMove(1, {902, 1000});
    engine.Step(0.02);
    Input::FeedTouchUp(1, {102, 1000});
    engine.Step(0.02);
    // Pressed on B, released over C: B hears up, nobody clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"A up", "A click", "B down", "B up"}));
}

TEST_F(EventSystemTest, RaycastAllListsEverythingUnderThePointerTopmostFirst) {
    Element("Back", canvas->transform(), {0, 0}, {1000, 2000});
    SceneObject* panel = Element("Panel", canvas->transform(), {0, 0}, {400, 400});
    Element("Icon", panel->transform(), {0, 0}, {50, 50});
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll({500, 1000}, hits);
    // Stops the test here on a wrong count, since the lines below index three entries.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].sceneObject->name(), "Icon");
    EXPECT_EQ(hits[1].sceneObject->name(), "Panel");
    EXPECT_EQ(hits[2].sceneObject->name(), "Back");
    Input::FeedMouseMove({500, 1000});
    // The hover answer follows the fed mouse position only once a step has run.
    engine.Step(0.02);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverSceneObject());
}

TEST_F(EventSystemTest, APointerAtRestSeesWhatAppearsAndGoesUnderIt) {
    Input::FeedMouseMove({500, 1000});
    engine.Step(0.02);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverSceneObject());
    // Covers x 300 to 700 and y 800 to 1200, so it appears right under the resting mouse. No
    // further mouse input is fed: the steps alone must notice it come and go.
    SceneObject* panel = Element("Panel", canvas->transform(), {0, 0}, {400, 400});
    engine.Step(0.02);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverSceneObject());
    panel->SetActive(false);
    engine.Step(0.02);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverSceneObject());
}

// Frames without input skip the mouse's routing; the first event after them is seen whole.
TEST_F(EventSystemTest, AMouseAtRestStillSeesEachMoveAndClickThatFollows) {
    Element("Button", canvas->transform(), {0, 0}, {200, 200});
    Input::FeedMouseMove({100, 100});
    for (int i = 0; i < 4; ++i) engine.Step(0.02);
    // The mouse's pointer is found under id -1. It is looked up afresh on each call, so every
    // check reads the current state.
    const auto pointer = [] { return EventSystem::current()->GetPointer(-1); };
    ASSERT_TRUE(pointer());
    EXPECT_EQ(pointer()->position, Vector2(100, 100));

    Input::FeedMouseMove({500, 1000});
    engine.Step(0.02);
    // From (100, 100) to (500, 1000). The idle steps before must not have lost the old position.
    EXPECT_EQ(pointer()->delta, Vector2(400, 900));
    engine.Step(0.02);
    EXPECT_EQ(pointer()->delta, Vector2(0, 0)) << "a mouse that stopped has no delta";
    for (int i = 0; i < 3; ++i) engine.Step(0.02);

    Input::FeedMouseButton(0, true);
    engine.Step(0.02);
    engine.Step(0.02);  // held, at rest
    Input::FeedMouseButton(0, false);
    engine.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button click"}));
    Tap({500, 1000});  // a finger after the mouse
    engine.Step(0.02);
    // Three lines from the mouse and three from the finger. The extra step shows that the resting
    // mouse adds none of its own.
    EXPECT_EQ(log.size(), 6u);
}

// The left half of the picture is opaque, the right half see-through.
TEST_F(EventSystemTest, AShapedImageTakesHitsOnlyWhereItsPictureIsOpaqueEnough) {
    TestSupport::TempDir assets;
    Assets::SetRoot(assets.path());
    // Columns 0 and 1 have alpha 255, columns 2 and 3 alpha 100, which is about 0.39 of full.
    Texture2D half(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) half.SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(x < 2 ? 255 : 100)});
    const std::vector<std::uint8_t> png = half.EncodeToPNG();
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // image is first looked up.
    std::ofstream(assets.path() / "Half.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    Element("Back", canvas->transform(), {0, 0}, {1000, 2000});
    SceneObject* front = Element("Front", canvas->transform(), {0, 0}, {400, 400});
    auto* image = front->GetComponent<Image>();
    image->sprite = "Half";
    struct Case {
        float threshold;
        std::string sprite;
        const char* left;
        const char* right;
    };
    // The right half's 0.39 passes a threshold of 0.3 but not 1. A picture that cannot be found
    // leaves the whole rectangle taking hits, whatever the threshold.
    for (const Case& c : {Case{0.0f, "Half", "Front", "Front"}, Case{1.0f, "Half", "Front", "Back"},
                          Case{0.3f, "Half", "Front", "Front"}, Case{1.0f, "NoSuchPicture", "Front", "Front"}}) {
        image->alphaHitTestMinimumThreshold = c.threshold;
        image->sprite = c.sprite;
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll({400, 1000}, hits);
        EXPECT_EQ(hits.front().sceneObject->name(), c.left) << c.threshold << " " << c.sprite;
        // The vector is reused with the first call's hits in it. Expecting Back in front works
        // only because RaycastAll replaces the old contents. Back spans the screen, so the list is
        // not empty.
        EventSystem::current()->RaycastAll({600, 1000}, hits);
        EXPECT_EQ(hits.front().sceneObject->name(), c.right) << c.threshold << " " << c.sprite;
    }
}

}  // namespace
}  // namespace Eng
