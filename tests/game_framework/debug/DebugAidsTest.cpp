/*
 * Checks three on-screen debugging aids against a simulated screen, simulated input and
 * hand-driven frames. The frame length is chosen by each case, so smoothed rates and hold times
 * come out as exact, repeatable results. The panel and the meter react to frames passing, while
 * the drawer is a single shared object whose label list is read back directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/debug/DebugDrawer.h"
#include "game_framework/debug/DebugPanel.h"
#include "game_framework/debug/FPSDisplay.h"
#include "tests/support/FrameDriver.h"

using namespace OrvikCore::Game;

namespace {

TEST(FPSDisplayTest, TheFontFollowsTheScreenHeightAndTheRateIsSmoothed) {
    Eng::Screen::SetSize(1080, 2400);
    Eng::Engine engine;
    Eng::SceneObject* object = Eng::SceneObject::Create("Meter");
    // Switched off while the component is added, so that the alignment is already set when the
    // object becomes active.
    object->SetActive(false);
    auto* lower = object->AddComponent<FPSDisplay>();
    lower->align = FPSDisplay::LowerCenter;
    object->SetActive(true);
    // 4800 / 70 is 68.57, cut to 68; the lower strip therefore starts at 2400 - 68 = 2332.
    EXPECT_EQ(lower->fontSize(), 68);  // 2 x 2400 / 70 in whole numbers
    EXPECT_FLOAT_EQ(lower->rect().y, 2400 - 68);
    EXPECT_FLOAT_EQ(lower->rect().height, 68);

    // The template's meter: upper right, frame time and units on, padding 6.
    Eng::SceneObject* meter = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/cheats/FPSMeter"));
    auto* display = meter->GetComponent<FPSDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->rect(), Eng::Rect(6, 6, 1080 - 12, 68 - 12));
    TestSupport::FrameDriver frames(1.0 / 60.0);
    frames(5);
    EXPECT_LT(display->deltaTime(), 1.0f / 60.0f) << "it rises towards the frame time, a tenth at a time";
    // Closing a tenth of the gap per frame leaves 0.9^200 of it, far below the digits shown.
    frames(200);
    EXPECT_EQ(display->Text(), "60 fps | 16.7 ms");
    frames.Run(1.0 / 30.0, 200);
    EXPECT_EQ(display->Text(), "30 fps | 33.3 ms");
}

TEST(DebugPanelTest, HoldingThreeFingersOrDForASecondTogglesThePanel) {
    Eng::Engine engine;
    auto* panel = Eng::SceneObject::Create("Panel")->AddComponent<DebugPanel>();
    TestSupport::FrameDriver frames(0.1);
    frames(1);
    ASSERT_NE(panel->group(), nullptr);
    EXPECT_EQ(panel->group()->alpha, 0.0f);
    EXPECT_FALSE(panel->group()->interactable);

    for (int finger = 1; finger <= 3; ++finger) Eng::Input::FeedTouchDown(finger, {100.0f * finger, 100});
    frames(5);
    // Lifting one of the three fingers after 0.5 s ends the count; the 20 frames after it would be
    // long enough to toggle if it went on.
    Eng::Input::FeedTouchUp(3, {300, 100});
    frames(20);
    EXPECT_EQ(panel->group()->alpha, 0.0f) << "lifted before a second: no toggle";
    EXPECT_FALSE(panel->counting());

    Eng::Input::FeedTouchDown(3, {300, 100});
    frames(12);
    EXPECT_EQ(panel->group()->alpha, 1.0f);
    EXPECT_TRUE(panel->group()->interactable);
    frames(13);  // 2.5 s held in all
    EXPECT_EQ(panel->group()->alpha, 0.0f) << "held on, it toggles again a second later";
    for (int finger = 1; finger <= 3; ++finger) Eng::Input::FeedTouchUp(finger, {100.0f * finger, 100});
    // Frames without input let the hold end before the key starts a new one.
    frames(2);

    Eng::Input::FeedKey(Eng::KeyCode::D, true);
    frames(12);
    EXPECT_EQ(panel->group()->alpha, 1.0f) << "the D key as well";
    Eng::Input::FeedKey(Eng::KeyCode::D, false);
}

TEST(DebugDrawerTest, OnePersistentDrawerKeepsItsLabelsInTheOrderTheyCame) {
    Eng::Engine engine;
    EXPECT_FALSE(DebugDrawer::hasInstance());
    DebugDrawer& drawer = DebugDrawer::instance();
    EXPECT_EQ(&DebugDrawer::instance(), &drawer);
    EXPECT_EQ(drawer.sceneObject()->name(), "DebugDrawer");
    EXPECT_EQ(drawer.sceneObject()->scene(), engine.dontDestroyOnLoadScene());
    engine.Step(1.0 / 60.0);
    std::vector<std::string> texts;
    for (const auto& [id, text] : drawer.labels()) texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Hello", "World", "1111", "2222", "3333", "4444"}));

    // Only the addresses matter: they are the label keys. The third call reuses the key of the
    // first, so it replaces the text at index 6, and six starting labels plus two keys make 8.
    int a = 0, b = 0;
    DebugDrawer::DrawLabel(&a, "speed 3");
    DebugDrawer::DrawLabel(&b, "money 10");
    DebugDrawer::DrawLabel(&a, "speed 4");
    ASSERT_EQ(drawer.labels().size(), 8u);
    EXPECT_EQ(drawer.labels()[6].second, "speed 4");
    EXPECT_EQ(drawer.labels()[7].second, "money 10");
    drawer.Label("ignored", [] { return std::string("x"); });
    EXPECT_EQ(drawer.labels().size(), 8u);
    engine.Step(1.0 / 60.0);  // draws without trouble
}

}  // namespace
