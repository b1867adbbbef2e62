/*
 * Checks the GUI layer by drawing real frames and reading back where the controls landed. Each
 * test stores a drawing function in the Drawer, and the driver then runs frames and feeds in
 * clicks, keys and text. Controls are looked up by their label in what was drawn, so frames have
 * to run before a lookup or a click.
 */
#include "engine/gui/Gui.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GuiDriver.h"

namespace Eng {
namespace {

// Runs what the test draws in every frame's GUI step.
struct Drawer : Behaviour {
    // Called again on each frame, so it must capture by reference what the test wants to read or
    // change between frames.
    std::function<void()> draw;
    void LateUpdate() override {
        // Drawing is skipped when no GUI frame can be opened.
        if (draw && ImmediateGui::Instance().OpenFrame()) draw();
    }
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sets a known size before anything is drawn. The engine is a member, so it already exists
        // when the Drawer's scene object is created.
        Screen::SetSize(1080, 1920);
        ImmediateGui::Context();
        drawer = SceneObject::Create("Drawer")->AddComponent<Drawer>();
    }
    Engine engine;
    Drawer* drawer = nullptr;
    TestSupport::GuiDriver gui;
};

TEST_F(GuiTest, UnitsBecomePixelsThroughTheScaleAndGroupsMoveTheOrigin) {
    int clicks = 0;
    drawer->draw = [&] {
        Gui::SetScale(2.0f);
        Gui::BeginGroup({10, 20, 200, 100});
        // Relative to the outer group, so the origins add up: the button's y is (20 + 5 + 5) x 2 =
        // 60 pixels.
        Gui::BeginGroup({5, 5, 100, 50});
        if (Gui::Button({5, 5, 20, 10}, "ok")) ++clicks;
        Gui::EndGroup();
        Gui::EndGroup();
    };
    gui.Frames(2);
    const Gui::Control* ok = Gui::FindControl("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->rect.x, 40.0f);  // (10 + 5 + 5) x 2
    EXPECT_FLOAT_EQ(ok->rect.y, 60.0f);
    EXPECT_FLOAT_EQ(ok->rect.width, 40.0f);
    EXPECT_FLOAT_EQ(ok->rect.height, 20.0f);
    EXPECT_EQ(Gui::scale(), 2.0f);

    ASSERT_TRUE(gui.Click("ok"));
    EXPECT_EQ(clicks, 1);
    gui.Frames(3);
    EXPECT_EQ(clicks, 1) << "a click counts once";
    // The button covers 40 to 80 across and 60 to 80 down, in pixels, so this point misses it.
    gui.ClickAt({5, 5});
    EXPECT_EQ(clicks, 1) << "a click beside the button";
}

TEST_F(GuiTest, ScrollViewKeepsItsVerticalBarAndRowsShareTheirWidth) {
    int picked = 0;
    std::string text = "12";
    drawer->draw = [&] {
        Gui::BeginGroup({0, 0, 400, 300});
        // The bar is forced to show and takes 25 of the 400 units, which leaves the 375 given to
        // the column below.
        Gui::BeginScrollView({0, 0, 400, 300}, {}, true, 25);
        GuiLayout::BeginVertical("", 375);
        GuiLayout::Button("wide");
        GuiLayout::BeginHorizontal();
        GuiLayout::Button("a");
        GuiLayout::Button("b");
        // The field has a fixed width, so the two buttons without one split the rest of the row
        // evenly.
        GuiLayout::TextField(text, 100);
        GuiLayout::EndHorizontal();
        picked = GuiLayout::Toolbar(picked, {"one", "two", "three"}, 300);
        GuiLayout::Label("Money");
        GuiLayout::EndVertical();
        Gui::EndScrollView();
        Gui::EndGroup();
    };
    gui.Frames(2);
    const Gui::Control* wide = Gui::FindControl("wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(wide->rect.width, 375.0f) << "everything fits: only the always-shown bar takes its 25";
    const Gui::Control* a = Gui::FindControl("a");
    const Gui::Control* b = Gui::FindControl("b");
    // A text field is found by its current text, so its label changes as soon as something is
    // typed.
    const Gui::Control* field = Gui::FindControl("12");
    ASSERT_TRUE(a && b && field);
    EXPECT_FLOAT_EQ(a->rect.width, b->rect.width);
    EXPECT_FLOAT_EQ(field->rect.width, 100.0f);
    EXPECT_NEAR(field->rect.xMax(), wide->rect.xMax(), 1.0f) << "the buttons share what the field leaves";
    EXPECT_NE(Gui::FindControl("Money"), nullptr);

    ASSERT_TRUE(gui.Click("three"));
    // The toolbar returns the index of the chosen entry, counted from 0.
    EXPECT_EQ(picked, 2);
    // The click gives the field the keyboard. Two backspaces then remove "12" before the new text
    // goes in.
    ASSERT_TRUE(gui.Click("12"));
    gui.Backspace(2);
    gui.Type("7x");
    EXPECT_EQ(text, "7x");
}

TEST_F(GuiTest, ScrollPositionFollowsTheWheelAndTheCaller) {
    Vector2 scroll;
    drawer->draw = [&] {
        Gui::BeginGroup({0, 0, 200, 100});
        // The position goes in and the updated one comes back on each frame, which lets the test
        // overwrite it between frames.
        scroll = Gui::BeginScrollView({0, 0, 200, 100}, scroll, true, 10);
        // Thirty rows are far taller than the view's 100 units, so there is something to scroll.
        for (int i = 0; i < 30; ++i) GuiLayout::Button("row " + std::to_string(i));
        Gui::EndScrollView();
        Gui::EndGroup();
    };
    gui.Frames(2);
    // The wheel acts on what lies under the pointer, so the pointer is placed inside the view
    // first. A negative wheel value scrolls down, which makes y grow.
    ImGui::GetIO().MousePos = ImVec2(50, 50);
    ImGui::GetIO().MouseWheel = -2.0f;
    gui.Frames(2);
    EXPECT_GT(scroll.y, 0.0f);
    scroll = {0, 0};
    gui.Frames(2);
    EXPECT_EQ(scroll.y, 0.0f) << "a position the caller sets is applied";
    EXPECT_NE(Gui::FindControl("row 0"), nullptr);
}

}  // namespace
}  // namespace Eng
