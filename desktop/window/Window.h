#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

struct SDL_Window;

namespace Desktop {

struct WindowOptions {
    std::string title = "Precinct";
    // The window takes this aspect, as large as the desktop comfortably holds.
    Eng::Vector2 referenceResolution{1080.0f, 1920.0f};
    // A fixed size in pixels instead (tests, benchmarks); 0 fits the reference to the desktop.
    int width = 0;
    int height = 0;
    bool hidden = false;
    bool vsync = true;
};

// A resizable SDL window with an OpenGL 3.3 core context. The engine's Screen follows its
// framebuffer: size, and a safe area covering all of it.
class Window {
public:
    // Null when there is no display or no OpenGL 3.3; `why` says so in one line.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return _window; }
    void* glContext() const { return _context; }
    int width() const { return _width; }  // framebuffer pixels
    int height() const { return _height; }
    // Framebuffer pixels per window coordinate (above 1 on high-DPI screens).
    float pixelScale() const { return _pixelScale; }
    bool vsync() const { return _vsync; }
    // The display's refresh rate, 60 when it does not say.
    int refreshRate() const;

    // Reads the framebuffer size again and passes it on to the Screen.
    void SyncScreen();
    void SetSize(int width, int height);
    void Swap();

    // The fitted size for a reference resolution on a desktop of the given usable size.
    static void FitPortrait(const Eng::Vector2& reference, int desktopWidth, int desktopHeight, int& width, int& height);

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0, _height = 0;
    float _pixelScale = 1.0f;
    bool _vsync = false;
};

}  // namespace Desktop
