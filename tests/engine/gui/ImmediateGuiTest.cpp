/*
 * Checks when the immediate GUI runs a frame of its own within the engine's frame. Game code opens
 * the frame on demand and draws, and the end of the engine's step closes it and leaves the draw
 * data. Steps in which nothing draws run no GUI frame, except the first one after a drawing, which
 * clears the display.
 */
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
    // Turned off by a test to get idle frames while the object stays in the scene.
    bool draws = true;
    bool frameWasOpen = false;
    ImVec2 display;
    void Update() override {
        if (!draws) return;
        // Has to come before the ImGui calls below, which need an open frame.
        frameWasOpen = ImmediateGui::Instance().OpenFrame();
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
    // Read after the step, since the draw data outlasts the closed frame.
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->Valid);
    EXPECT_GT(data->TotalVtxCount, 0);
}

TEST(ImmediateGuiTest, FramesWithoutDrawingRunNoGuiFrameAndTheFirstClearsTheLastDrawing) {
    Screen::SetSize(640, 480);
    ImmediateGui::Context();
    Engine engine;
    engine.Step(1.0 / 60.0);
    // Taken after one step without a panel, so any GUI frame run by the next step would raise the
    // count.
    const int idleStart = ImGui::GetFrameCount();
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(ImGui::GetFrameCount(), idleStart) << "nothing draws: no GUI frame";

    auto* panel = SceneObject::Create("Panel")->AddComponent<Panel>();
    ImGui::GetIO().MousePos = ImVec2(20, 20);  // over the panel, once it was seen
    // The window is not visible in its first frame, so it takes further ones before the pointer is
    // found to be over it.
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);
    ASSERT_TRUE(ImGui::GetIO().WantCaptureMouse);

    panel->draws = false;
    // Runs one empty GUI frame, which removes the old vertices and releases the pointer.
    engine.Step(1.0 / 60.0);
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TotalVtxCount, 0) << "the panel is off the display";
    EXPECT_FALSE(ImGui::GetIO().WantCaptureMouse) << "nothing on the display takes the pointer";
    const int settled = ImGui::GetFrameCount();
    // Fed in just before an idle step, which must discard it. Otherwise a panel opened later would
    // receive an old scroll and an old character.
    ImGui::GetIO().MouseWheel = 1.0f;
    ImGui::GetIO().AddInputCharacter('x');
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(ImGui::GetFrameCount(), settled) << "then idle frames cost no GUI frame";
    EXPECT_EQ(ImGui::GetIO().MouseWheel, 0.0f) << "input of an idle frame does not wait for the next GUI frame";
    EXPECT_TRUE(ImGui::GetIO().InputQueueCharacters.empty());
    EXPECT_FALSE(ImmediateGui::Instance().OpenFrame()) << "outside an engine frame";
}

}  // namespace
}  // namespace Eng
