/*
 * Starts Dear ImGui's SDL2 and OpenGL3 backends for a window and passes events, frame starts and
 * draw data to them. Both must start for _ok to be set; otherwise the other methods do nothing or
 * return false. The backends work on Dear ImGui's current context, so the engine's is asked for
 * before they are called.
 */
#include "desktop/gui/GuiBackends.h"

#include <filesystem>
#include <string>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "desktop/render/FontLibrary.h"
#include "desktop/window/Window.h"
#include "engine/core/Debug.h"
#include "engine/gui/ImmediateGui.h"

namespace Desktop {
namespace {

// The GUI's text in the game's own face, rasterised at twice its size so that scaled panels stay
// sharp; without the file Dear ImGui's built-in font stays.
void UseGameFont() {
    constexpr float kRasterPixels = 26.0f;
    constexpr float kTextPixels = 13.0f;
    const std::string path = FontLibrary::FontFolder() + "/DejaVuSans.ttf";
    // Checked before the atlas is cleared, so a missing file leaves the fonts as they were.
    if (!std::filesystem::exists(path)) return;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    if (!io.Fonts->AddFontFromFileTTF(path.c_str(), kRasterPixels)) {
        // The atlas is already empty here, so the built-in font has to be put back.
        io.Fonts->AddFontDefault();
        return;
    }
    io.Fonts->Build();
    // 13 / 26 gives 0.5, which brings the double-size glyphs back to 13 pixels on screen.
    io.FontGlobalScale = kTextPixels / kRasterPixels;
}

}  // namespace

GuiBackends::GuiBackends(Window& window) {
    Eng::ImmediateGui::Context();
    // The font goes in before the backends start, as the OpenGL one makes its texture from this
    // atlas.
    UseGameFont();
    if (!ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext())) {
        Eng::Debug::LogError("Dear ImGui's SDL2 backend did not start.");
        return;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Eng::Debug::LogError("Dear ImGui's OpenGL3 backend did not start.");
        // The destructor skips shutdown while _ok is false, so the half that did start is undone
        // here.
        ImGui_ImplSDL2_Shutdown();
        return;
    }
    _ok = true;
}

GuiBackends::~GuiBackends() {
    if (!_ok) return;
    Eng::ImmediateGui::Context();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
}

bool GuiBackends::ProcessEvent(const SDL_Event& event) {
    if (!_ok) return false;
    Eng::ImmediateGui::Context();
    return ImGui_ImplSDL2_ProcessEvent(&event);
}

void GuiBackends::NewFrame() {
    if (!_ok) return;
    Eng::ImmediateGui::Context();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
}

void GuiBackends::Draw() {
    if (!_ok) return;
    Eng::ImmediateGui::Context();
    // There is no draw data until a GUI frame has been rendered, and a frame may hold no draw
    // lists.
    if (ImDrawData* data = ImGui::GetDrawData(); data && data->Valid && data->CmdListsCount > 0)
        ImGui_ImplOpenGL3_RenderDrawData(data);
}

bool GuiBackends::wantsMouse() const { return _ok && ImGui::GetIO().WantCaptureMouse; }
bool GuiBackends::wantsKeyboard() const { return _ok && ImGui::GetIO().WantCaptureKeyboard; }

}  // namespace Desktop
