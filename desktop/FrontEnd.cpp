/*
 * Opens the window first, then builds the renderer, GUI, event pump and optional sound on it, and
 * runs them one frame at a time. RunFrame pumps events, asks the pacer for the time step, then
 * puts the engine's step between BeginFrame and EndFrame. A caller that steps the engine itself
 * has to keep that order.
 */
#include "desktop/FrontEnd.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace Desktop {

std::unique_ptr<FrontEnd> FrontEnd::Open(const Options& options, std::string& why) {
    std::unique_ptr<Window> window = Window::Open(options.window, why);
    if (!window) return nullptr;
    std::unique_ptr<FrontEnd> front(new FrontEnd());
    front->_window = std::move(window);
    front->_renderer = std::make_unique<FrameRenderer>();
    front->_gui = std::make_unique<GuiBackends>(*front->_window);
    // The pump is handed the window and the GUI by address, so both exist before it. It gets null
    // in place of a GUI whose backends did not start.
    front->_events = std::make_unique<EventPump>(*front->_window, front->_gui->ok() ? front->_gui.get() : nullptr);
    if (options.audio) {
        std::string audioWhy;
        front->_audio = AudioDevice::Open(audioWhy);
        // A missing device costs only the sound: its reason is logged and Open still succeeds,
        // leaving `why` alone.
        if (!front->_audio) Eng::Debug::LogWarning(audioWhy + ": the game runs without sound.");
    }
    front->_pacer.SetCap(front->_window->refreshRate());
    return front;
}

FrontEnd::~FrontEnd() {
    // Sound and GUI before the GL context and the window they use.
    _audio.reset();
    _events.reset();
    _gui.reset();
    _renderer.reset();
    _window.reset();
}

bool FrontEnd::PumpEvents() { return _events->Pump(); }

void FrontEnd::BeginFrame() { _gui->NewFrame(); }

void FrontEnd::EndFrame() {
    if (_audio) _audio->Update();
    _renderer->DrawWindow(_window->width(), _window->height());
    glViewport(0, 0, _window->width(), _window->height());
    _gui->Draw();
    _window->Swap();
}

bool FrontEnd::RunFrame(Eng::Engine& engine) {
    if (!PumpEvents()) return false;
    const int target = Eng::Application::targetFrameRate();
    // Read again each frame, so a new target takes effect on the next one; zero or less falls back
    // to the window's refresh rate.
    _pacer.SetCap(target > 0 ? target : _window->refreshRate());
    const double dt = _pacer.Next();
    BeginFrame();
    engine.Step(dt);
    EndFrame();
    return true;
}

Eng::Vector2 FrontEnd::ReferenceResolution(const Eng::Vector2& fallback) {
    for (const Eng::Canvas* canvas : Eng::UISystem::Instance().canvases()) {
        const auto* scaler = canvas->GetComponent<Eng::CanvasScaler>();
        if (scaler && scaler->uiScaleMode() == Eng::CanvasScaler::ScaleMode::ScaleWithScreenSize &&
            scaler->referenceResolution().x > 0.0f && scaler->referenceResolution().y > 0.0f)
            return scaler->referenceResolution();
    }
    return fallback;
}

}  // namespace Desktop
