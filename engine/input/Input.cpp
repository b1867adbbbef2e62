/*
 * Queues raw input events as they are fed and applies them at the start of a frame, so queries see
 * one steady state until the next BeginFrame. A press and a release of the same button, key or
 * finger do not land in the same frame: the second waits, and everything queued behind it waits
 * too, which keeps the order of events. Axes are computed from the held keys unless a value was
 * set for them by name.
 */
#include "engine/input/Input.h"

#include "engine/core/ProcessState.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>

namespace Eng {
namespace {

enum class EventKind { TouchDown, TouchMove, TouchUp, MouseMove, MouseButton, Key };

struct Event {
    EventKind kind;
    int id = 0;
    Vector2 position;
    bool pressed = false;
};

// `down` and `up` hold the changes of this frame only, `held` what lasts. An id is not in both
// `down` and `up` at once.
struct Buttons {
    std::set<int> held, down, up;
    void BeginFrame() {
        if (!down.empty()) down.clear();
        if (!up.empty()) up.clear();
    }
    // False when the change must wait for the next frame (the opposite change happened this frame).
    bool Apply(int id, bool pressed) {
        // Press, release and press queued together take three frames: down in the first, up in the
        // second, down again in the third. A repeated press of a held id, or a release of one not
        // held, is used up without a new edge.
        if (pressed) {
            if (up.count(id)) return false;
            if (held.insert(id).second) down.insert(id);
        } else {
            if (down.count(id)) return false;
            if (held.erase(id)) up.insert(id);
        }
        return true;
    }
};

struct State {
    std::vector<Touch> touches;
    // Events wait here until BeginFrame can apply them; some stay for several frames.
    std::deque<Event> pending;
    Vector2 mouse;
    Buttons mouseButtons;
    Buttons keys;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, float, std::less<>> axisOverrides;
};

State& S() {
    static State state;
    return state;
}

// Counts events taken off the queue, even those that changed nothing, and resets. Changes that
// BeginFrame makes by itself, such as a touch becoming stationary, are not counted.
std::uint64_t s_eventVersion = 0;  // outside State: a reset must move it on, not back

Touch* FindTouch(int id) {
    for (Touch& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// False when the event belongs to the next frame.
bool ApplyTouch(const Event& e) {
    Touch* t = FindTouch(e.id);
    switch (e.kind) {
        case EventKind::TouchDown:
            // The ended touch stays listed until the next BeginFrame, so a new touch with the same
            // id has to wait for it to go.
            if (t && t->phase == TouchPhase::Ended) return false;
            if (!t) {
                S().touches.push_back(Touch{e.id, e.position, Vector2(), TouchPhase::Began});
                return true;
            }
            [[fallthrough]];  // a second down of a held finger is a move
        case EventKind::TouchMove:
            // Moves of unknown or ended fingers are used up, not kept waiting, as they would block
            // the queue.
            if (!t || t->phase == TouchPhase::Ended) return true;
            // Several moves in one frame add up: from 10 to 14 and then to 20 gives a delta of 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began in this frame stays Began even when it moves, so its start is not
            // missed.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            return true;
        case EventKind::TouchUp:
            if (!t) return true;
            // Held back a frame, so that a quick tap shows as Began before it shows as Ended.
            if (t->phase == TouchPhase::Began) return false;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            return true;
        default: return true;
    }
}

float KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    float v = 0.0f;
    // Two keys of the same direction still give 1, and opposite ones cancel to 0.
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt)) v += 1.0f;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt)) v -= 1.0f;
    return v;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    // An index out of range gives a default Touch.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

const std::vector<Touch>& Input::touches() { return S().touches; }

Vector3 Input::mousePosition() { return Vector3(S().mouse); }
bool Input::GetMouseButton(int button) { return S().mouseButtons.held.count(button) > 0; }
bool Input::GetMouseButtonDown(int button) { return S().mouseButtons.down.count(button) > 0; }
bool Input::GetMouseButtonUp(int button) { return S().mouseButtons.up.count(button) > 0; }
Input::ButtonState Input::GetMouseButtonState(int button) {
    const Buttons& b = S().mouseButtons;
    if (b.held.empty() && b.up.empty()) return {};  // down implies held
    return {b.held.count(button) > 0, b.down.count(button) > 0, b.up.count(button) > 0};
}

bool Input::GetKey(KeyCode key) { return S().keys.held.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keys.down.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keys.up.count(static_cast<int>(key)) > 0; }
bool Input::anyKey() { return !S().keys.held.empty() || !S().mouseButtons.held.empty(); }
bool Input::anyKeyDown() {
    if (!S().keys.down.empty() || !S().mouseButtons.down.empty()) return true;
    return std::any_of(S().touches.begin(), S().touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

float Input::GetAxisRaw(std::string_view name) {
    // A set value wins over the keys even when it is 0, until ClearAxis or a reset removes it.
    // Unknown names without one give 0.
    const auto it = S().axisOverrides.find(name);
    if (it != S().axisOverrides.end()) return it->second;
    if (name == "Horizontal") return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    if (name == "Vertical") return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    return 0.0f;
}

// Same as the raw value; no smoothing is applied.
float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

void Input::SetAxis(std::string_view name, float value) {
    S().axisOverrides[std::string(name)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::ClearAxis(std::string_view name) {
    const auto it = S().axisOverrides.find(name);
    if (it != S().axisOverrides.end()) S().axisOverrides.erase(it);
}

// Like the other Feed calls, this only queues the event; queries show it after a later BeginFrame.
void Input::FeedTouchDown(int fingerId, const Vector2& p) {
    InputSystem::Instance().EnsureAttached();
    S().pending.push_back({EventKind::TouchDown, fingerId, p}); }
void Input::FeedTouchMove(int fingerId, const Vector2& p) { 
    InputSystem::Instance().EnsureAttached();
    S().pending.push_back({EventKind::TouchMove, fingerId, p}); }
void Input::FeedTouchUp(int fingerId, const Vector2& p) { 
    InputSystem::Instance().EnsureAttached();
    S().pending.push_back({EventKind::TouchUp, fingerId, p}); }
void Input::FeedMouseMove(const Vector2& p) { 
    InputSystem::Instance().EnsureAttached();
    S().pending.push_back({EventKind::MouseMove, 0, p}); }
void Input::FeedMouseButton(int button, bool pressed) {
    InputSystem::Instance().EnsureAttached();
    S().pending.push_back({EventKind::MouseButton, button, Vector2(), pressed});
}
void Input::FeedKey(KeyCode key, bool pressed) {
    InputSystem::Instance().EnsureAttached();
    S().pending.push_back({EventKind::Key, static_cast<int>(key), Vector2(), pressed});
}

void Input::BeginFrame() {
    State& s = S();
    if (!s.touches.empty()) {
        // Ended touches must go before the phases are set back, or they would return as stationary
        // ones.
        std::erase_if(s.touches,
                      [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
        for (Touch& t : s.touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = Vector2();
        }
    }
    // Last frame's edges are cleared before events are applied; this is also what lets a deferred
    // event through.
    s.mouseButtons.BeginFrame();
    s.keys.BeginFrame();
    while (!s.pending.empty()) {
        const Event& e = s.pending.front();
        bool applied = true;
        switch (e.kind) {
            case EventKind::MouseMove: s.mouse = e.position; break;
            case EventKind::MouseButton: applied = s.mouseButtons.Apply(e.id, e.pressed); break;
            case EventKind::Key: applied = s.keys.Apply(e.id, e.pressed); break;
            default: applied = ApplyTouch(e); break;
        }
        // Stops at the first event that must wait instead of skipping it, so later events cannot
        // overtake it.
        if (!applied) break;
        ++s_eventVersion;
        s.pending.pop_front();
    }
}

void Input::Reset() {
    // Drops queued events and axis values along with the held state, without producing any release
    // edges.
    S() = State{};
    ++s_eventVersion;
}

std::uint64_t Input::eventVersion() { return s_eventVersion; }
ENG_REGISTER_PROCESS_RESET(Platform, &Input::Reset);

}  // namespace Eng
