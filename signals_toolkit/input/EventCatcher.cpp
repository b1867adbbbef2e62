#include "signals_toolkit/input/EventCatcher.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Tools {

// Scenes place it as data.
ENG_REGISTER_TYPE(EventCatcher);

using Eng::Vector2;

PointerEvent EventCatcher::GetPointer(int index) const {
    return index >= 0 && index < pointerCount() ? _pointers[index] : nullptr;
}

Eng::RectTransform* EventCatcher::rectTransform() {
    if (!_rectTransformCached) _rectTransformCached = dynamic_cast<Eng::RectTransform*>(transform());
    return _rectTransformCached;
}

Eng::Canvas* EventCatcher::canvas() {
    if (!_canvasCached) _canvasCached = GetComponentInParent<Eng::Canvas>(true);
    return _canvasCached;
}

float EventCatcher::width() { return rectTransform() ? rectTransform()->rect().width : 0.0f; }
float EventCatcher::height() { return rectTransform() ? rectTransform()->rect().height : 0.0f; }
float EventCatcher::ratio() { return width() / static_cast<float>(Eng::Screen::width()); }

// The event system's live record of the pointer, so holders read its current position.
PointerEvent EventCatcher::Live(const Eng::PointerEventData& e) const {
    if (Eng::EventSystem* es = Eng::EventSystem::current())
        if (auto live = es->GetPointer(e.pointerId); live && live.get() == &e) return live;
    return std::make_shared<Eng::PointerEventData>(e);
}

void EventCatcher::OnPointerDown(Eng::PointerEventData& e) {
    if (!blockers.empty()) return;
    EventTrigger::OnPointerDown(e);
    const PointerEvent p = Live(e);
    const bool known = std::any_of(_pointers.begin(), _pointers.end(),
                                   [&](const PointerEvent& q) { return q->pointerId == e.pointerId; });
    if (!known) _pointers.push_back(p);
    onDown.Dispatch(p);
}

void EventCatcher::OnPointerUp(Eng::PointerEventData& e) {
    if (!blockers.empty()) return;
    EventTrigger::OnPointerUp(e);
    const auto it = std::find_if(_pointers.begin(), _pointers.end(),
                                 [&](const PointerEvent& q) { return q->pointerId == e.pointerId; });
    if (it != _pointers.end()) _pointers.erase(it);
    onUp.Dispatch(Live(e));
}

void EventCatcher::OnDrag(Eng::PointerEventData& e) {
    if (!blockers.empty()) return;
    EventTrigger::OnDrag(e);
    onDrag.Dispatch(Live(e));
}

void SwipeEventCatcher::Construct(EventCatcher* catcher) {
    eventCatcher = catcher;
    _swipeListeners.clear();
    catcher->onDown.On(OrvikSignals::Handler<PointerEvent>(this, &SwipeEventCatcher::Down));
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
        _swipeListeners[i].speed = Vector2();
        _swipeListeners[i].callback(Vector2());
    }
}

void SwipeEventCatcher::Sample() {
    const Vector2 p = _data->position;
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
        l.speed = l.speed * Eng::Mathf::Clamp01(1.0f - dt * l.drag);
        if (std::fabs(l.speed.x) <= l.stopSpeed) l.speed.x = 0.0f;
        if (std::fabs(l.speed.y) <= l.stopSpeed) l.speed.y = 0.0f;
        l.callback(l.speed);
    }
}

void CastEventCatcher::Construct(Eng::Camera* camera, EventCatcher* catcher) {
    mainCamera = camera;
    eventCatcher = catcher;
}

Eng::Ray CastEventCatcher::RayOf(const Eng::PointerEventData& data) const {
    return mainCamera->ScreenPointToRay({data.position.x, data.position.y, 0.0f});
}

CastEventCatcher::Handle CastEventCatcher::Sub(EventCatcher::EventSignal& s, float rayLength, int layerMask,
                                               CastCallback cb) {
    return s.On([this, rayLength, layerMask, cb = std::move(cb)](PointerEvent e) { CastRay(*e, rayLength, layerMask, cb); });
}

CastEventCatcher::Handle CastEventCatcher::SubAll(EventCatcher::EventSignal& s, float rayLength, int layerMask,
                                                  CastAllCallback cb) {
    return s.On([this, rayLength, layerMask, cb = std::move(cb)](PointerEvent e) { CastRayAll(*e, rayLength, layerMask, cb); });
}

void RayCastEventCatcher::CastRay(const Eng::PointerEventData& data, float rayLength, int layerMask,
                                  const CastCallback& cb) {
    Eng::RaycastHit hit;
    if (Eng::Physics::Raycast(RayOf(data), hit, rayLength, layerMask)) cb(hit);
}

void RayCastEventCatcher::CastRayAll(const Eng::PointerEventData& data, float rayLength, int layerMask,
                                     const CastAllCallback& cb) {
    const int n = Eng::Physics::RaycastNonAlloc(RayOf(data), _results, rayLength, layerMask);
    cb(_results, n);
}

void SphereCastEventCatcher::CastRay(const Eng::PointerEventData& data, float rayLength, int layerMask,
                                     const CastCallback& cb) {
    Eng::RaycastHit hit;
    if (Eng::Physics::SphereCast(RayOf(data), radius, hit, rayLength, layerMask)) cb(hit);
}

void SphereCastEventCatcher::CastRayAll(const Eng::PointerEventData& data, float rayLength, int layerMask,
                                        const CastAllCallback& cb) {
    const int n = Eng::Physics::SphereCastNonAlloc(RayOf(data), radius, _results, rayLength, layerMask);
    cb(_results, n);
}

}  // namespace OrvikCore::Tools
