#include "engine/gui/ImmediateGui.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Eng {
namespace {

// Draws a panel with a button, as a cheat panel would, and remembers what the GUI told it.
struct Panel : Behaviour {
    bool frameWasOpen = false;
    ImVec2 display;
    void Update() override {
        frameWasOpen = ImmediateGui::Instance().frameOpen();
        display = ImGui::GetIO().DisplaySize;
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Cheats");
        ImGui::Button("Add money");
        ImGui::End();
    }
};

TEST(ImmediateGuiTest, GameCodeDrawsDuringTheFrameAndTheFrameLeavesItsDrawData) {
    Screen::SetSize(640, 480);
    ImmediateGui::Context();
    Engine engine;
    auto* panel = SceneObject::Create("Panel")->AddComponent<Panel>();
    engine.Step(1.0 / 60.0);  // a new window measures itself unseen in its first frame
    engine.Step(1.0 / 60.0);
    EXPECT_TRUE(panel->frameWasOpen);
    EXPECT_FALSE(ImmediateGui::Instance().frameOpen()) << "the frame closes at the end of the engine's frame";
    EXPECT_EQ(panel->display.x, 640.0f);
    EXPECT_EQ(panel->display.y, 480.0f);
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->Valid);
    EXPECT_GT(data->TotalVtxCount, 0);
}

TEST(ImmediateGuiTest, AFrameWithoutDrawingLeavesNothingToDraw) {
    ImmediateGui::Context();
    Engine engine;
    engine.Step(1.0 / 60.0);
    engine.Step(1.0 / 60.0);
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TotalVtxCount, 0);
}

}  // namespace
}  // namespace Eng
