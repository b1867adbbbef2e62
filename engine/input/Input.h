#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The keys the game and the desktop window use.
enum class KeyCode {
    None,
    A, D, S, W,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Space, Escape, Return, Tab, BackQuote,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4,
    LeftShift, LeftControl,
};

// Frame-based input state, as a game expects of an engine. Tests and the desktop window feed
// events at any time; the engine applies them at the start of each frame (`BeginFrame`), so a
// frame sees one consistent state. A press and a release fed between two frames show up in two
// consecutive frames, so neither is lost.
class Input {
public:
    // Touches of this frame, in the order their fingers went down.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector3 mousePosition();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The three of a button at once, for a reader that asks every frame.
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static ButtonState GetMouseButtonState(int button);
    // Grows whenever a frame takes in an input event (and at a reset): while it stays, the input
    // is as it was.
    static std::uint64_t eventVersion();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    // A key or mouse button went down, or a finger touched, in this frame.
    static bool anyKeyDown();

    // "Horizontal" (A/D, arrows) and "Vertical" (S/W, arrows) in [-1, 1]; a value set with
    // SetAxis wins over the keys until cleared. Unknown names read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static void SetAxis(std::string_view name, float value);
    static void ClearAxis(std::string_view name);

    // Feeding (tests, desktop window).
    static void FeedTouchDown(int fingerId, const Vector2& position);
    static void FeedTouchMove(int fingerId, const Vector2& position);
    static void FeedTouchUp(int fingerId, const Vector2& position);
    static void FeedMouseMove(const Vector2& position);
    static void FeedMouseButton(int button, bool pressed);
    static void FeedKey(KeyCode key, bool pressed);

    // Applies the fed events for the coming frame.
    static void BeginFrame();
    // Forgets every state and pending event (a fresh engine, a test's set-up).
    static void Reset();
};

}  // namespace Eng
