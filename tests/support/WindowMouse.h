#pragma once

#include <SDL.h>

#include "desktop/FrontEnd.h"

namespace TestSupport {

// One left-button mouse event at window pixel (x, y), from the top left as SDL counts, queued for
// the front end's window; a motion carries the button held. False when SDL refuses it.
inline bool PushMouse(Desktop::FrontEnd& front, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(front.window().handle());
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.windowID = SDL_GetWindowID(front.window().handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x, e.button.y = y;
    }
    return SDL_PushEvent(&e) == 1;
}

}  // namespace TestSupport
