#include "engine/gui/ImmediateGui.h"

#include <imgui.h>

#include "engine/camera/Screen.h"
#include "engine/core/ProcessState.h"
#include "engine/time/Time.h"

namespace Eng {
namespace {

// After input (-100), before the UI and the behaviours' updates.
constexpr int kGuiOrder = -90;

ImGuiContext*& TheContext() {
    static ImGuiContext* context = nullptr;
    return context;
}

}  // namespace

ImmediateGui& ImmediateGui::Instance() {
    static ImmediateGui gui;
    return gui;
}

ImGuiContext* ImmediateGui::Context() {
    if (!TheContext()) {
        IMGUI_CHECKVERSION();
        TheContext() = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
    }
    ImGui::SetCurrentContext(TheContext());
    return TheContext();
}

void ImmediateGui::Reset() {
    ImmediateGui& gui = Instance();
    if (!TheContext()) return;
    ImGui::SetCurrentContext(TheContext());
    if (gui._frameOpen) ImGui::EndFrame();
    gui._frameOpen = false;
    // A context the window's GUI backends hold lives on with them; they end with the window.
    if (ImGui::GetIO().BackendPlatformUserData || ImGui::GetIO().BackendRendererUserData) return;
    ImGui::DestroyContext(TheContext());
    TheContext() = nullptr;
}

ENG_REGISTER_PROCESS_RESET(Platform, &ImmediateGui::Reset);

void ImmediateGui::BeforeUpdate() {
    // Frames cost nothing until someone asked for the GUI.
    if (!TheContext()) return;
    ImGui::SetCurrentContext(TheContext());
    ImGuiIO& io = ImGui::GetIO();
    // A platform backend (the desktop window) sets the display and the time step itself, when
    // its frame was begun; what is left unset comes from the engine, as headless.
    const bool backend = io.BackendPlatformUserData != nullptr;
    if (!backend || io.DisplaySize.x < 0.0f || io.DisplaySize.y < 0.0f)
        io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!backend || io.DeltaTime <= 0.0f) {
        const float dt = Time::unscaledDeltaTime();
        io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    }
    if (!io.Fonts->IsBuilt()) {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // adds the default font and builds
    }
    if (_frameOpen) ImGui::EndFrame();
    ImGui::NewFrame();
    _frameOpen = true;
}

void ImmediateGui::EndOfFrame() {
    if (!_frameOpen) return;
    ImGui::Render();
    _frameOpen = false;
}

// A frame an engine left open when it went is closed, unseen.
EngineSystem& ImmediateGui::ForNewEngine() {
    ImmediateGui& gui = Instance();
    if (gui._frameOpen && TheContext()) {
        ImGui::SetCurrentContext(TheContext());
        ImGui::EndFrame();
    }
    gui._frameOpen = false;
    return gui;
}

namespace {
const bool registered = (Engine::AddSystemToEveryEngine(&ImmediateGui::ForNewEngine, kGuiOrder), true);
}  // namespace

}  // namespace Eng
