/*
 * Checks the cheat panel's geometry, the handlers that draw into it and the backdrop that follows
 * its visibility. The fixture opens a panel and adds a drawer to the scene, so handlers run as
 * frames pass and a test must step frames before it looks for a control. The panel lays itself out
 * in units that scale with the screen width, while the rectangles found afterwards are in pixels,
 * so expected positions are unit sums times the scale.
 */
#include "game_framework/cheats/CheatPanelGUI.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/AssetRef.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"
#include "tests/game_framework/cheats/CheatPanelFixture.h"

using namespace OrvikCore::Game;

namespace {

using CheatPanelGUITest = CheatTest::CheatPanelFixture;

// The scale is the width divided by 360: 1080 gives 3, 720 gives 2 and 540 gives 1.5. The three
// screens have the same proportions, so each is 640 units high and leaves 640 - 140 = 500 for
// handlers.
TEST_F(CheatPanelGUITest, TheScaleFollowsTheScreenWidthAndHandlersGetTheInnerArea) {
    struct Case {
        int width, height;
        float scale;
        float innerHeight;
    };
    // 540 / 1.5 - (10 + 10) - (5 + 5) - 25 = 305 units across, whatever the screen.
    for (const Case& c : {Case{1080, 1920, 3.0f, 1920 / 3.0f - 110 - 30}, Case{540, 960, 1.5f, 960 / 1.5f - 140},
                          Case{720, 1280, 2.0f, 1280 / 2.0f - 140}}) {
        // The panel already exists when the size changes, so its scale has to follow the current
        // screen and not the one it was built on.
        Eng::Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(panel->Scale(), c.scale) << c.width;
        EXPECT_FLOAT_EQ(panel->HandlerArea().x, 305.0f) << c.width;
        EXPECT_FLOAT_EQ(panel->HandlerArea().y, c.innerHeight) << c.width;
    }
    Eng::Screen::SetSize(1080, 1920);
    std::vector<Eng::Vector2> seen;
    panel->AddOnGUI([&](float w, float h) { seen.emplace_back(w, h); });
    gui.Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].x, 305.0f);
    EXPECT_FLOAT_EQ(seen[0].y, 1920 / 3.0f - 140);
}

TEST_F(CheatPanelGUITest, HandlersDrawOneBelowTheOtherInsideThePanelUntilItIsClosed) {
    int draws = 0;
    panel->AddOnGUI([&](float w, float) {
        ++draws;
        Eng::GuiLayout::BeginVertical("Box", w);
        Eng::GuiLayout::Button("first");
        Eng::GuiLayout::EndVertical();
    });
    // The returned handle is what RemoveOnGUI needs to take out this handler and leave the first
    // one drawing.
    const auto second = panel->AddOnGUI([&](float w, float) {
        Eng::GuiLayout::BeginVertical("Box", w);
        Eng::GuiLayout::Button("second");
        Eng::GuiLayout::EndVertical();
    });
    gui.Frames(2);
    const auto* first = Eng::Gui::FindControl("first");
    const auto* secondButton = Eng::Gui::FindControl("second");
    ASSERT_TRUE(first && secondButton);
    EXPECT_LT(first->rect.yMax(), secondButton->rect.yMin());
    // Inside the panel: left margin and padding (10 + 5) and the box's own 4, at scale 3.
    EXPECT_NEAR(first->rect.x, (10 + 5 + 4) * 3.0f, 0.5f);
    // The box takes 4 units on either side of the button: (305 - 8) * 3 = 891 pixels.
    EXPECT_NEAR(first->rect.width, (305 - 8) * 3.0f, 0.5f);
    const auto* close = Eng::Gui::FindControl("x");
    ASSERT_NE(close, nullptr);
    EXPECT_NEAR(close->rect.x, (10 + 340 - 25) * 3.0f, 0.5f);  // w = 540 / 1.5 - 20 = 340

    panel->RemoveOnGUI(second);
    gui.Frames(1);
    EXPECT_EQ(Eng::Gui::FindControl("second"), nullptr);

    ASSERT_TRUE(gui.Click("x"));
    EXPECT_FALSE(panel->active());
    // Taken after the click, since clicking may itself draw frames; from here on the count must
    // stand still.
    const int drawn = draws;
    gui.Frames(3);
    EXPECT_EQ(draws, drawn) << "a closed panel draws nothing";
    EXPECT_EQ(Eng::Gui::FindControl("first"), nullptr);
}

// The fixture's panel was built before the blueprint was set, so a second one is built here. The
// backdrop is there right after construction, below the given parent, and inactive because a new
// panel starts closed.
TEST_F(CheatPanelGUITest, TheBackdropShowsWhileThePanelDoes) {
    settings.canvasBlueprint = Eng::AssetRef("ui/cheats/CheatPanelBackdrop");
    Eng::SceneObject* host = Eng::SceneObject::Create("Host");
    CheatPanelGUI withBackdrop(settings, host->transform());
    Eng::SceneObject* backdrop = withBackdrop.overlay.Get();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->transform()->parent(), host->transform());
    EXPECT_FALSE(backdrop->activeSelf());
    withBackdrop.SetActive(true);
    EXPECT_TRUE(backdrop->activeSelf());
    withBackdrop.SetActive(false);
    EXPECT_FALSE(backdrop->activeSelf());
}

}  // namespace
