#pragma once

#include <memory>
#include <string>

#include "desktop/audio/AudioDevice.h"
#include "desktop/gui/GuiBackends.h"
#include "desktop/render/FrameRenderer.h"
#include "desktop/window/EventPump.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/Window.h"

namespace Eng {
class Engine;
}

namespace Desktop {

// The desktop front end: the window the engine's state is drawn into, its events fed to the
// engine's input, its sound, its GUI, and the pace of its frames.
class FrontEnd {
public:
    struct Options {
        WindowOptions window;
        bool audio = true;
    };

    // Null when no window opens (`why` says why, in one line).
    static std::unique_ptr<FrontEnd> Open(const Options& options, std::string& why);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // One frame: events, the engine's step by the real frame time (clamped), then the picture
    // and the sound. False once the window has been asked to close (nothing is stepped then).
    bool RunFrame(Eng::Engine& engine);
    // The parts of a frame, for callers that step the engine themselves.
    bool PumpEvents();
    void BeginFrame();
    void EndFrame();

    Window& window() { return *_window; }
    FrameRenderer& renderer() { return *_renderer; }
    EventPump& events() { return *_events; }
    GuiBackends& gui() { return *_gui; }
    FramePacer& pacer() { return _pacer; }
    // Null without an audio device.
    AudioDevice* audio() { return _audio.get(); }

    // The canvas reference resolution of the first scaled canvas, for the window's aspect;
    // `fallback` when no canvas scales with the screen.
    static Eng::Vector2 ReferenceResolution(const Eng::Vector2& fallback);

private:
    FrontEnd() = default;
    std::unique_ptr<Window> _window;
    std::unique_ptr<FrameRenderer> _renderer;
    std::unique_ptr<GuiBackends> _gui;
    std::unique_ptr<EventPump> _events;
    std::unique_ptr<AudioDevice> _audio;
    FramePacer _pacer{60};
};

}  // namespace Desktop
