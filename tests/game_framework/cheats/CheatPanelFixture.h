#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/cheats/CheatPanelGUI.h"
#include "tests/support/GuiDriver.h"

namespace CheatTest {

// Draws a cheat panel in every frame's GUI step, as the cheat module does.
struct PanelDrawer : Eng::Behaviour {
    OrvikCore::Game::ICheatPanelGUI* panel = nullptr;
    void LateUpdate() override {
        if (panel && Eng::ImmediateGui::Instance().OpenFrame()) panel->DrawPanel();
    }
};

// An open cheat panel with the default layout on a 1080 x 1920 screen, drawn headless.
class CheatPanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Eng::Screen::SetSize(1080, 1920);
        Eng::ImmediateGui::Context();
        panel = std::make_unique<OrvikCore::Game::CheatPanelGUI>(settings, nullptr);
        panel->SetActive(true);
        Eng::SceneObject::Create("PanelDrawer")->AddComponent<PanelDrawer>()->panel = panel.get();
    }

    Eng::Engine engine;
    OrvikCore::Game::CheatAndDebugSettings::CheatPanel settings;
    std::unique_ptr<OrvikCore::Game::CheatPanelGUI> panel;
    TestSupport::GuiDriver gui;
};

}  // namespace CheatTest
