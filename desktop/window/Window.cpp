/*
 * Open checks for a display, picks a size, creates the window and its GL context, then hands the
 * framebuffer's size to the Screen through SyncScreen. On failure it fills `why` and returns null,
 * undoing what was set up so far. SyncScreen must run again after a size change, since width,
 * height and pixelScale are values stored by its last run.
 */
#include "desktop/window/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/camera/Screen.h"

namespace Desktop {

// Starts from the height and falls back on the width. For 1080 x 1920 on a 1280 x 800 desktop the
// height is 680 and the width 382.5, rounded to 383. A 1920 x 1080 reference there would be about
// 1209 wide, over the limit of 1152, so it becomes 1152 x 648. A reference without a positive
// height counts as 9:16.
void Window::FitPortrait(const Eng::Vector2& reference, int desktopWidth, int desktopHeight, int& width, int& height) {
    const float aspect = reference.y > 0.0f ? reference.x / reference.y : 9.0f / 16.0f;
    // Most of the desktop's height, never wider than most of its width.
    float h = desktopHeight * 0.85f;
    float w = h * aspect;
    if (w > desktopWidth * 0.9f) {
        w = desktopWidth * 0.9f;
        h = w / aspect;
    }
    width = std::max(1, static_cast<int>(std::lround(w)));
    height = std::max(1, static_cast<int>(std::lround(h)));
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& why) {
    // SDL would fall back on drawing off-screen; a player without a display wants to hear so.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // A driver named in the environment skips both display checks, so a run can ask for an
    // off-screen one on purpose.
    const bool chosen = requested && *requested;
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        why = "No display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("No display (") + SDL_GetError() + ")";
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        why = "No display (SDL found none it can show a window on)";
        return nullptr;
    }
    int width = options.width, height = options.height;
    // Both sizes must be positive to count; if either is missing, both are fitted.
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 1280, 800};
        // The usable area leaves out panels and docks; the full display stands in if it can't be
        // read, and the preset 1280 x 800 if neither can.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        FitPortrait(options.referenceResolution, usable.w, usable.h, width, height);
    }
    // These must be set before the window is created, as SDL picks the window's pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<Window> window(new Window());
    window->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->_window) {
        why = std::string("No window (") + SDL_GetError() + ")";
        // The destructor shuts SDL down only when there is a window, so this path does it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        why = std::string("No OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // epoxy reads the version from the current context, so this has to follow SDL_GL_MakeCurrent.
    // It gives ten times the major number plus the minor: 33 is 3.3.
    if (epoxy_gl_version() < 33) {
        why = "OpenGL 3.3 is not available";
        return nullptr;
    }
    // True only when the driver accepted the swap interval, not merely when vsync was asked for.
    window->_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    window->SyncScreen();
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) {
        SDL_DestroyWindow(_window);
#if !defined(__SANITIZE_ADDRESS__)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
#endif
        // Under the leak checker the display stays open to the end of the process, so that what
        // the GL driver keeps is still named by its library when the check runs.
    }
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when the display doesn't state one.
    if (SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void Window::SyncScreen() {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    // At least one pixel each way, so code dividing by the size never meets zero.
    _width = std::max(1, _width), _height = std::max(1, _height);
    // A framebuffer 2560 wide in a window 1280 wide gives a scale of 2.
    _pixelScale = windowWidth > 0 ? static_cast<float>(_width) / windowWidth : 1.0f;
    Eng::Screen::SetSize(_width, _height);
    Eng::Screen::SetSafeArea(Eng::Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height)));
    // If SDL can't tell the DPI, the Screen keeps the value it had.
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        Eng::Screen::SetDpi(dpi * _pixelScale);
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
    // Syncs at once, so callers needn't wait for the resize event to be pumped.
    SyncScreen();
}

void Window::Swap() { SDL_GL_SwapWindow(_window); }

}  // namespace Desktop
