/*
 * Keeps a list of pressed pointers and passes pointer events on as signals. A press is listed
 * before onDown fires and a release is removed before onUp fires, so listeners see a pointerCount
 * that already reflects the event. Each handler returns at once while there is a blocker.
 */
#include "signals_toolkit/input/EventCatcher.h"

#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace OrvikCore::Tools {

// Scenes place it as data.
ENG_REGISTER_TYPE(EventCatcher);

// The index follows the order of pressing and is not the pointer's id: with ids 4 and 7 listed,
// releasing 4 moves 7 to index 0. Out of range gives null.
PointerEvent EventCatcher::GetPointer(int index) const {
    return index >= 0 && index < pointerCount() ? _pointers[index] : nullptr;
}

Eng::RectTransform* EventCatcher::rectTransform() {
    // Stays null when the transform is not a RectTransform; width and height then give 0.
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
    // The record is shared only if it is the very object this event carries; otherwise holders get
    // a copy, which doesn't follow later moves.
    if (Eng::EventSystem* es = Eng::EventSystem::current())
        if (auto live = es->GetPointer(e.pointerId); live && live.get() == &e) return live;
    return std::make_shared<Eng::PointerEventData>(e);
}

void EventCatcher::OnPointerDown(Eng::PointerEventData& e) {
    if (!blockers.empty()) return;
    EventTrigger::OnPointerDown(e);
    const PointerEvent p = Live(e);
    // A repeated press with a listed id adds no second entry, yet onDown still fires.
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

// The list isn't consulted, so onDrag can fire for a pointer that was never listed.
void EventCatcher::OnDrag(Eng::PointerEventData& e) {
    if (!blockers.empty()) return;
    EventTrigger::OnDrag(e);
    onDrag.Dispatch(Live(e));
}

}  // namespace OrvikCore::Tools
