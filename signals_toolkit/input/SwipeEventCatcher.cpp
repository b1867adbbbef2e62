/*
 * Turns pointer presses into swipe speeds and lets each listener's speed run down after release.
 * Down stores the pointer event, Tick samples its position once a frame while it is held, and
 * after release Tick slows each listener by its own drag. Construct must run first, since sampling
 * reads the catcher's width.
 */
#include "signals_toolkit/input/SwipeEventCatcher.h"

#include "engine/camera/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace OrvikCore::Tools {

using Eng::Vector2;

void SwipeEventCatcher::Construct(EventCatcher* catcher) {
    eventCatcher = catcher;
    _swipeListeners.clear();
    catcher->onDown.On(OrvikSignals::Handler<PointerEvent>(this, &SwipeEventCatcher::Down));
    // Release only clears the flag. _data stays set, so the next Tick takes one last sample before
    // the slowdown starts.
    catcher->onUp.On([this](PointerEvent) { isPressed = false; });
}

void SwipeEventCatcher::AddListener(SwipeAction callback, float drag, float stopSpeed) {
    _swipeListeners.push_back({Vector2(), drag, stopSpeed, std::move(callback)});
}

void SwipeEventCatcher::RemoveListener(const SwipeAction& callback) {
    const auto it = std::find_if(_swipeListeners.begin(), _swipeListeners.end(),
                                 [&](const SwipeListener& l) { return l.callback == callback; });
    if (it != _swipeListeners.end()) _swipeListeners.erase(it);
}

void SwipeEventCatcher::Down(PointerEvent e) {
    if (_swipeListeners.empty()) return;
    isPressed = true;
    pressTime = Eng::Time::time();
    _data = e;
    _lastPosition = e->position;
    for (auto i = _swipeListeners.size(); i-- > 0;) {
        // A new press stops any glide still running, and the zero speed tells the listener so.
        _swipeListeners[i].speed = Vector2();
        _swipeListeners[i].callback(Vector2());
    }
}

void SwipeEventCatcher::Sample() {
    const Vector2 p = _data->position;
    // Rescales screen units to the catcher's width. With a catcher 1000 wide on a 2000 wide
    // screen, a move of 40 counts as 20; over 0.02 s that gives a speed of 10.
    swipeDistance = (p - _lastPosition) * (eventCatcher->width() / static_cast<float>(Eng::Screen::width()));
    _lastPosition = p;
    const float dt = Eng::Time::deltaTime();
    // A paused frame (no game time) gives no speed rather than an infinite one.
    swipeSpeed = dt > 0.0f ? swipeDistance / dt / 100.0f : Vector2();
    if (dt <= 0.0f || swipeDistance.magnitude() <= 0.0f) return;
    for (auto i = _swipeListeners.size(); i-- > 0;) {
        _swipeListeners[i].speed = swipeSpeed;
        _swipeListeners[i].callback(swipeSpeed);
    }
}

void SwipeEventCatcher::Tick() {
    if (_data) {
        Sample();
        if (isPressed) return;
        _data = nullptr;
    } else if (isPressed) {
        return;
    }
    const float dt = Eng::Time::deltaTime();
    for (std::size_t i = 0; i < _swipeListeners.size(); ++i) {
        SwipeListener& l = _swipeListeners[i];
        if (l.speed.magnitude() <= 0.0f) continue;
        // With drag 5 and a 0.02 s frame the factor is 0.9, so 10 becomes 9. The clamp keeps a
        // long frame from reversing the direction.
        l.speed = l.speed * Eng::Mathf::Clamp01(1.0f - dt * l.drag);
        if (std::fabs(l.speed.x) <= l.stopSpeed) l.speed.x = 0.0f;
        if (std::fabs(l.speed.y) <= l.stopSpeed) l.speed.y = 0.0f;
        l.callback(l.speed);
    }
}

}  // namespace OrvikCore::Tools
