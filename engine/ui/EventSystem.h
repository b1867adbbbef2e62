#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {

class Graphic;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> sceneObject;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(sceneObject); }
};

// Which button a pointer event is for; a finger counts as the primary one.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (a finger, or the mouse as id -1), kept by the event system while the pointer
// exists and updated every frame, so holders read its current position.
class PointerEventData {
public:
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // Taken at the last press or release, or by IsPointerOverSceneObject.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
};

// Handlers a component implements to take pointer events.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, InitializePotentialDrag, BeginDrag, Drag, EndDrag };

// Takes every pointer event and runs the reactions configured for its kind. Components derive
// from it and override the handlers they care about. The reactions are code, so documents and
// clones carry none.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        std::vector<std::function<void(PointerEventData&)>> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

    void Fields(FieldVisitor& v) override;

private:
    void Run(EventTriggerType type, PointerEventData& e);
};

// Routes pointers to the topmost UI element under them that takes raycasts: down and up to the
// element (or its nearest parent) that handles them, click when released over what was pressed,
// drag once the pointer has moved `pixelDragThreshold` pixels.
class EventSystem : public Behaviour {
public:
    static EventSystem* current();
    int pixelDragThreshold = 10;

    // Every UI element under the point, topmost first.
    void RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results) const;
    // Whether the mouse (-1) or a finger is over a UI element.
    bool IsPointerOverSceneObject(int pointerId = -1) const;
    // The live record of a pointer, or null.
    std::shared_ptr<PointerEventData> GetPointer(int pointerId) const;

    // One frame of pointer handling; the UI system calls it after input is read.
    void Process();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A pointer and whether its current raycast was taken for this frame: a pointer with nothing
    // to route is not raycast, and queries about it raycast on demand.
    struct Tracked {
        std::shared_ptr<PointerEventData> data;
        mutable bool raycastCurrent = false;
    };

    Tracked& Pointer(int id, const Vector2& position, bool& created);
    void UpdateRaycast(const Tracked& pointer) const;
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);

    std::map<int, Tracked> _pointers;
    // Input::eventVersion when the mouse was last found at rest with nothing to route.
    std::uint64_t _mouseAtRest = ~std::uint64_t{0};
};

}  // namespace Eng
