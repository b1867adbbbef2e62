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
    gui._drawTime = false;
    gui._drawnLast = false;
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
    if (_frameOpen) {  // the last engine frame did not reach its end
        ImGui::SetCurrentContext(TheContext());
        ImGui::EndFrame();
        _frameOpen = false;
    }
    _drawTime = true;
}

bool ImmediateGui::OpenFrame() {
    if (_frameOpen) return true;
    if (!_drawTime || !TheContext()) return false;
    NewFrame();
    _drawnLast = true;
    return true;
}

void ImmediateGui::NewFrame() {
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
    ImGui::NewFrame();
    _frameOpen = true;
}

void ImmediateGui::EndOfFrame() {
    _drawTime = false;
    if (!TheContext()) return;
    ImGui::SetCurrentContext(TheContext());
    if (!_frameOpen) {
        if (!_drawnLast) {
            // What a GUI frame would have used up must not pile up for the next one.
            ImGuiIO& io = ImGui::GetIO();
            io.MouseWheel = io.MouseWheelH = 0.0f;
            io.InputQueueCharacters.resize(0);
            return;
        }
        // Nothing drew: an empty frame takes the last drawing off the display. What was hovered or
        // focused there is gone with it, so the GUI wants neither pointer nor keys any more.
        NewFrame();
        ImGui::Render();
        _frameOpen = false;
        _drawnLast = false;
        ImGuiIO& io = ImGui::GetIO();
        io.WantCaptureMouse = io.WantCaptureKeyboard = io.WantTextInput = false;
        return;
    }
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
    gui._drawTime = false;
    gui._drawnLast = false;
    return gui;
}

namespace {
const bool registered = (Engine::AddSystemToEveryEngine(&ImmediateGui::ForNewEngine, kGuiOrder), true);
}  // namespace

}  // namespace Eng
