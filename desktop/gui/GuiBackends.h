#pragma once

union SDL_Event;

namespace Desktop {

class Window;

// Dear ImGui's SDL2 and OpenGL3 backends on the engine's GUI context: they feed it the window's
// events, size and time, and draw what the game drew into it during the frame, over everything.
class GuiBackends {
public:
    explicit GuiBackends(Window& window);
    ~GuiBackends();
    GuiBackends(const GuiBackends&) = delete;
    GuiBackends& operator=(const GuiBackends&) = delete;
    bool ok() const { return _ok; }

    bool ProcessEvent(const SDL_Event& event);
    // Before the engine's frame, which opens the GUI frame.
    void NewFrame();
    // After the engine's frame, which closed it.
    void Draw();
    bool wantsMouse() const;
    bool wantsKeyboard() const;

private:
    bool _ok = false;
};

}  // namespace Desktop
