/*
 * Feeds mouse and keyboard input into Dear ImGui's IO state and steps the running engine so that a
 * frame sees each change. A click or key press takes two frames, one down and one up, because
 * ImGui works from the change between frames. Click aims at a control found in the last drawn
 * frame, so a frame must have drawn it first.
 */
#include "tests/support/GuiDriver.h"

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"

namespace TestSupport {
namespace {

constexpr int kBackspaceKey = 8;
constexpr int kDeleteKey = 127;

void Press(int imguiKey, int fallback, int count) {
    ImGuiIO& io = ImGui::GetIO();
    // A negative entry means the key is unmapped and cannot index KeysDown, so the fallback slot
    // is stored and stays for later presses.
    if (io.KeyMap[imguiKey] < 0) io.KeyMap[imguiKey] = fallback;
    const int key = io.KeyMap[imguiKey];
    for (int i = 0; i < count; ++i) {
        io.KeysDown[key] = true;
        Eng::Engine::Get().Step(1.0 / 60.0);
        io.KeysDown[key] = false;
        Eng::Engine::Get().Step(1.0 / 60.0);
    }
}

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
    Io();
    Press(ImGuiKey_Backspace, kBackspaceKey, count);
}

void GuiDriver::Erase(int length) const {
    Io();
    // With 5 characters and the cursor after the second, two backspaces and three deletes empty
    // the field; the other presses find nothing.
    Press(ImGuiKey_Backspace, kBackspaceKey, length);
    Press(ImGuiKey_Delete, kDeleteKey, length);
}

}  // namespace TestSupport
