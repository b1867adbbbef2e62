/*
 * Pump drains SDL's queue through Handle, which shows each event to the GUI first and then turns
 * it into engine input calls or window state. The GUI can keep presses from the game, yet a
 * release of something the game holds still goes through, so nothing sticks when the GUI takes
 * over midway. _gameHasMouse and the finger slots remember which presses the game took; a drag or
 * release without such a press feeds no touch.
 */
#include "desktop/window/EventPump.h"

#include <SDL.h>

#include "desktop/gui/GuiBackends.h"
#include "desktop/window/Window.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"

namespace Desktop {
namespace {

// Works on scancodes, which name physical key positions, so WASD stays in the same place on any
// keyboard layout. Keys without a case give None, which Handle drops.
Eng::KeyCode KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_A: return Eng::KeyCode::A;
        case SDL_SCANCODE_D: return Eng::KeyCode::D;
        case SDL_SCANCODE_S: return Eng::KeyCode::S;
        case SDL_SCANCODE_W: return Eng::KeyCode::W;
        case SDL_SCANCODE_LEFT: return Eng::KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Eng::KeyCode::RightArrow;
        case SDL_SCANCODE_UP: return Eng::KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return Eng::KeyCode::DownArrow;
        case SDL_SCANCODE_SPACE: return Eng::KeyCode::Space;
        case SDL_SCANCODE_ESCAPE: return Eng::KeyCode::Escape;
        case SDL_SCANCODE_RETURN: return Eng::KeyCode::Return;
        case SDL_SCANCODE_TAB: return Eng::KeyCode::Tab;
        case SDL_SCANCODE_GRAVE: return Eng::KeyCode::BackQuote;
        case SDL_SCANCODE_0: return Eng::KeyCode::Alpha0;
        case SDL_SCANCODE_1: return Eng::KeyCode::Alpha1;
        case SDL_SCANCODE_2: return Eng::KeyCode::Alpha2;
        case SDL_SCANCODE_3: return Eng::KeyCode::Alpha3;
        case SDL_SCANCODE_4: return Eng::KeyCode::Alpha4;
        case SDL_SCANCODE_5: return Eng::KeyCode::Alpha5;
        case SDL_SCANCODE_6: return Eng::KeyCode::Alpha6;
        case SDL_SCANCODE_7: return Eng::KeyCode::Alpha7;
        case SDL_SCANCODE_8: return Eng::KeyCode::Alpha8;
        case SDL_SCANCODE_9: return Eng::KeyCode::Alpha9;
        case SDL_SCANCODE_F1: return Eng::KeyCode::F1;
        case SDL_SCANCODE_F2: return Eng::KeyCode::F2;
        case SDL_SCANCODE_F3: return Eng::KeyCode::F3;
        case SDL_SCANCODE_F4: return Eng::KeyCode::F4;
        case SDL_SCANCODE_LSHIFT: return Eng::KeyCode::LeftShift;
        case SDL_SCANCODE_LCTRL: return Eng::KeyCode::LeftControl;
        default: return Eng::KeyCode::None;
    }
}

// SDL numbers the middle button before the right one, while the engine wants left, right, middle
// as 0, 1, 2. Other buttons give -1 and are ignored.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

EventPump::EventPump(Window& window, GuiBackends* gui) : _window(window), _gui(gui) {}

bool EventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // A close request doesn't cut the loop short: events queued behind it are still handled.
    // Nothing here clears the flag, so later calls keep returning false.
    return !_closeRequested;
}

// Gives the index of the slot holding this finger, or claims the first free one when make is set.
// A finger keeps its slot until it lifts, so its touch id stays the same through a drag.
int EventPump::FingerSlot(std::int64_t finger, bool make) {
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        if (_fingerUsed[i] && _fingers[i] == finger) return static_cast<int>(i);
    // An unknown finger that may not claim a slot is one whose press the game never got.
    if (!make) return -1;
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        if (!_fingerUsed[i]) {
            _fingerUsed[i] = true, _fingers[i] = finger;
            return static_cast<int>(i);
        }
    }
    // All slots are taken: the extra finger is dropped, and so are its later moves and its
    // release.
    return -1;
}

void EventPump::Handle(const SDL_Event& event) {
    if (_gui) _gui->ProcessEvent(event);
    // Whether the GUI's windows are under the pointer or hold the keyboard, as of the last frame.
    const bool guiMouse = _gui && _gui->wantsMouse();
    const bool guiKeyboard = _gui && _gui->wantsKeyboard();
    const float scale = _window.pixelScale();
    // SDL counts window coordinates down from the top, the Screen counts pixels up from the
    // bottom. With scale 2 and a Screen 1600 high, the window point (100, 50) becomes (200, 1500).
    auto screenPoint = [&](int x, int y) {
        return Eng::Vector2(x * scale, static_cast<float>(Eng::Screen::height()) - y * scale);
    };
    switch (event.type) {
        case SDL_QUIT: _closeRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
                _window.SyncScreen();
            break;
        case SDL_MOUSEMOTION: {
            // SDL also makes mouse events out of touches; taking both would feed one finger twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches
            const Eng::Vector2 p = screenPoint(event.motion.x, event.motion.y);
            Eng::Input::FeedMouseMove(p);
            // The mouse position is fed even over the GUI, but touch 0 moves only while the game
            // holds the left button.
            if (_gameHasMouse) Eng::Input::FeedTouchMove(0, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = ButtonOf(event.button.button);
            if (button < 0) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Eng::Vector2 p = screenPoint(event.button.x, event.button.y);
            if (down && guiMouse) break;  // a click on a GUI window stays there
            if (button == 0) {
                // Equality also drops a second press while the first is held, so downs and ups of
                // touch 0 come in pairs.
                if (down == _gameHasMouse) break;  // a release of a press the GUI took
                _gameHasMouse = down;
                // The position goes in before the press or release, so the input already has the
                // click's place when the button changes.
                Eng::Input::FeedMouseMove(p);
                if (down) Eng::Input::FeedTouchDown(0, p);
                else Eng::Input::FeedTouchUp(0, p);
            }
            Eng::Input::FeedMouseButton(button, down);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window from its top left, so they need the
            // Screen's size instead of the pixel scale: y 0.25 on a height of 1600 gives 1200.
            const Eng::Vector2 p(event.tfinger.x * Eng::Screen::width(), (1.0f - event.tfinger.y) * Eng::Screen::height());
            // Only a press outside the GUI may claim a slot. A finger already down is found again
            // even if it slides over a GUI window, so its drag and release still arrive.
            const int slot = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN && !guiMouse);
            if (slot < 0) break;
            const int id = slot + 1;  // 0 is the mouse
            if (event.type == SDL_FINGERDOWN) Eng::Input::FeedTouchDown(id, p);
            else if (event.type == SDL_FINGERMOTION) Eng::Input::FeedTouchMove(id, p);
            else {
                Eng::Input::FeedTouchUp(id, p);
                // Freed only after the touch up has been fed; the next finger to land may then
                // reuse this id.
                _fingerUsed[slot] = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send repeated key downs; the engine gets the first one alone.
            if (event.key.repeat) break;
            const Eng::KeyCode key = KeyOf(event.key.keysym.scancode);
            if (key == Eng::KeyCode::None) break;
            const bool down = event.type == SDL_KEYDOWN;
            // Only presses are held back: a key pressed before the GUI took the keyboard must
            // still be released.
            if (down && guiKeyboard) break;
            Eng::Input::FeedKey(key, down);
            break;
        }
        default: break;
    }
}

}  // namespace Desktop
