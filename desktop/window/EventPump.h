#pragma once

#include <array>
#include <cstdint>

union SDL_Event;

namespace Desktop {

class GuiBackends;
class Window;

// Hands SDL's events on: first to Dear ImGui, then, unless ImGui takes them, to the engine's input.
// The left mouse button is mouse button 0 and touch 0 (down, drag, up); SDL fingers are touches
// 1 and up; WASD and the arrows are keys (and so the "Horizontal" and "Vertical" axes); a resized
// window updates the Screen. Positions are Screen pixels from the lower-left corner.
class EventPump {
public:
    EventPump(Window& window, GuiBackends* gui);

    // Takes every pending event; false once the window was asked to close.
    bool Pump();
    void Handle(const SDL_Event& event);
    bool closeRequested() const { return _closeRequested; }

private:
    int FingerSlot(std::int64_t finger, bool make);

    Window& _window;
    GuiBackends* _gui;
    bool _closeRequested = false;
    bool _gameHasMouse = false;  // the game took the left button's press
    std::array<std::int64_t, 10> _fingers{};
    std::array<bool, 10> _fingerUsed{};
};

}  // namespace Desktop
