#include "tests/support/GuiDriver.h"

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"

namespace TestSupport {
namespace {

constexpr int kBackspaceKey = 8;

ImGuiIO& Io() {
    Eng::ImmediateGui::Context();
    return ImGui::GetIO();
}

}  // namespace

void GuiDriver::Frames(int count) const {
    for (int i = 0; i < count; ++i) Eng::Engine::Get().Step(1.0 / 60.0);
}

bool GuiDriver::Click(std::string_view text) const {
    const Eng::Gui::Control* control = Find(text);
    if (!control) return false;
    ClickAt(control->rect.center());
    return true;
}

void GuiDriver::ClickAt(Eng::Vector2 point) const {
    ImGuiIO& io = Io();
    io.MousePos = ImVec2(point.x, point.y);
    io.MouseDown[0] = true;
    Frames(1);
    io.MouseDown[0] = false;
    Frames(1);
}

void GuiDriver::Type(std::string_view text) const {
    Io().AddInputCharactersUTF8(std::string(text).c_str());
    Frames(1);
}

void GuiDriver::Backspace(int count) const {
    ImGuiIO& io = Io();
    if (io.KeyMap[ImGuiKey_Backspace] < 0) io.KeyMap[ImGuiKey_Backspace] = kBackspaceKey;
    const int key = io.KeyMap[ImGuiKey_Backspace];
    for (int i = 0; i < count; ++i) {
        io.KeysDown[key] = true;
        Frames(1);
        io.KeysDown[key] = false;
        Frames(1);
    }
}

}  // namespace TestSupport
