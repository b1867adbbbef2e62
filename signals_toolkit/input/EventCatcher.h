#pragma once

#include "engine/ui/EventSystem.h"
#include "signals_toolkit/signals/ASignal.h"

#include <memory>
#include <vector>

namespace Eng {
class Canvas;
class RectTransform;
}  // namespace Eng

namespace OrvikCore::Tools {

using PointerEvent = std::shared_ptr<Eng::PointerEventData>;

// The full-screen surface that takes every touch no button took, as three signals.
class EventCatcher : public Eng::EventTrigger {
public:
    class EventSignal : public OrvikSignals::ASignal<PointerEvent> {};
    EventSignal onDown, onUp, onDrag;
    // While it holds anything, every pointer event is ignored.
    std::vector<const void*> blockers;

    int pointerCount() const { return static_cast<int>(_pointers.size()); }
    PointerEvent GetPointer(int index) const;
    Eng::RectTransform* rectTransform();
    Eng::Canvas* canvas();
    float width();
    float height();
    float ratio();

    void OnPointerDown(Eng::PointerEventData& e) override;
    void OnPointerUp(Eng::PointerEventData& e) override;
    void OnDrag(Eng::PointerEventData& e) override;

private:
    PointerEvent Live(const Eng::PointerEventData& e) const;
    std::vector<PointerEvent> _pointers;
    Eng::RectTransform* _rectTransformCached = nullptr;
    Eng::Canvas* _canvasCached = nullptr;
};

}  // namespace OrvikCore::Tools
