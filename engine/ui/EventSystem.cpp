/*
 * Turns touch and mouse input into calls on the handler components of UI objects. Process updates
 * the pointer records in _pointers, raycasts for a pointer that goes down or up, and passes the
 * record to Press, Move or Release. Press chooses the objects that own the press and the drag and
 * stores them in the record, and the other two act on those stored objects. Raycasts gather
 * graphics from the canvases registered with UISystem. Touches take precedence over the mouse,
 * whose record has id -1.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace Eng {
namespace {

// Constant-initialised, so reading it needs no guard: it is asked every frame.
constinit std::vector<EventSystem*> s_systems;
std::vector<EventSystem*>& Systems() { return s_systems; }

// A component that is not a Behaviour has no enabled state to check, so it counts as handling.
bool Handles(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class T>
bool HasHandler(SceneObject* o) {
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (dynamic_cast<T*>(c) && Handles(c)) return true;
    }
    return false;
}

// Collects the handlers before calling any, because a handler may add, remove or destroy
// components and upset the indices. Holding them as Refs lets one destroyed by an earlier call be
// skipped. The result says whether handlers were found, even if some were gone by their turn.
template <class T, class F>
bool Execute(SceneObject* o, F&& call) {
    if (!o) return false;
    std::vector<Ref<Component>> found;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (dynamic_cast<T*>(c) && Handles(c)) found.emplace_back(c);
    }
    for (const Ref<Component>& r : found)
        if (Component* c = r.Get()) call(*dynamic_cast<T*>(c));
    return !found.empty();
}

// The object itself or its nearest parent that handles T.
template <class T>
SceneObject* GetEventHandler(SceneObject* o) {
    for (Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
        if (HasHandler<T>(t->sceneObject())) return t->sceneObject();
    return nullptr;
}

// Walks from the graphic up to the root. The first active group with blocksRaycasts off blocks it.
// A group with ignoreParentGroups ends the walk, but only after its own blocksRaycasts has been
// tested.
bool BlockedByGroups(const Graphic& g) {
    for (Transform* t = g.transform(); t; t = t->parent()) {
        CanvasGroup* group = t->GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled()) continue;
        if (!group->blocksRaycasts) return true;
        if (group->ignoreParentGroups) return false;
    }
    return false;
}

}  // namespace

ENG_REGISTER_TYPE(EventTrigger);
ENG_REGISTER_TYPE(EventSystem);

void EventTrigger::Fields(FieldVisitor& v) { Behaviour::Fields(v); }

void EventSystem::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("pixelDragThreshold", pixelDragThreshold);
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
    for (const Entry& entry : triggers)
        if (entry.eventID == type)
            for (const auto& cb : entry.callback) cb(e);
}

// Systems are listed in the order they were enabled, so the earliest one still active wins.
EventSystem* EventSystem::current() {
    for (EventSystem* s : Systems())
        if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
    UISystem::Instance().EnsureAttached();
    InputSystem::Instance().EnsureAttached();
}

// Clearing the map drops only this system's share of the records; holders of a pointer from
// GetPointer keep theirs.
void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    _pointers.clear();
}

std::shared_ptr<PointerEventData> EventSystem::GetPointer(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.data;
}

void EventSystem::RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results) const {
    results.clear();
    for (Canvas* canvas : UISystem::Instance().canvases()) {
        // Nested canvases are skipped because their graphics are already reached as children of
        // the root, and would otherwise be listed twice.
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        std::vector<Graphic*> graphics;
        canvas->GetComponentsInChildren(graphics);
        for (Graphic* g : graphics) {
            if (!g->raycastTarget || !g->isActiveAndEnabled() || BlockedByGroups(*g) || !g->Raycast(screenPosition))
                continue;
            // The order comes from the graphic's own canvas, not the root being walked, so a
            // nested canvas that overrides sorting is respected.
            Canvas* own = g->canvas();
            results.push_back({g->sceneObject(), g, own ? own->renderOrder() : 0, g->depth(), screenPosition});
        }
    }
    // Higher sorting order comes first, then greater depth. The stable sort keeps equal hits in
    // the order they were gathered.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

// Raycasts at most once per pointer between calls to Process, which clears raycastCurrent. An
// untracked pointer is over nothing.
bool EventSystem::IsPointerOverSceneObject(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return false;
    if (!it->second.raycastCurrent) UpdateRaycast(it->second);
    return it->second.data->pointerCurrentRaycast.isValid();
}

// Finds or creates a record. Seeding a new one with the current position makes the mouse's first
// delta zero rather than a jump from the origin.
EventSystem::Tracked& EventSystem::Pointer(int id, const Vector2& position, bool& created) {
    Tracked& slot = _pointers[id];
    created = !slot.data;
    if (created) {
        slot.data = std::make_shared<PointerEventData>();
        slot.data->pointerId = id;
        slot.data->position = position;
    }
    slot.raycastCurrent = false;
    return slot;
}

void EventSystem::UpdateRaycast(const Tracked& pointer) const {
    std::vector<RaycastResult> hits;
    RaycastAll(pointer.data->position, hits);
    pointer.data->pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    pointer.raycastCurrent = true;
}

// Expects a fresh pointerCurrentRaycast. The press goes to the nearest object handling pointer
// down; failing that, to the nearest one handling clicks, so an element that only takes clicks can
// still be clicked. The drag owner is looked up separately and may be a different object, such as
// a parent.
void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = Vector2();
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* target = data.pointerCurrentRaycast.sceneObject.Get();
    SceneObject* pressed = GetEventHandler<IPointerDownHandler>(target);
    if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else pressed = GetEventHandler<IPointerClickHandler>(target);
    // Set after the down handlers have run, so during OnPointerDown the record does not yet name
    // this press.
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    data.pointerDrag = GetEventHandler<IDragHandler>(target);
    // Runs before any movement is tested, so a handler can turn off useDragThreshold here for Move
    // to see.
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag taken by another object cancels the press.
        if (data.pointerPress.Get() != drag) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // The drag object is read again because OnBeginDrag may have destroyed or replaced it. A drag
    // can begin and report its first OnDrag in the same frame.
    if (data.dragging && data.delta.sqrMagnitude() > 0.0f)
        Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Handlers run in the order up, click, end drag, and the record is cleared only afterwards, so
// they still see the press and drag objects. A click needs the object under the pointer to resolve
// to the one pressed. Dragging that same object does not cancel the click, because Move clears
// eligibility only when another object takes the drag.
void EventSystem::Release(PointerEventData& data) {
    SceneObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.sceneObject.Get());
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ++data.clickCount;
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void EventSystem::Process() {
    // No input since the mouse came to rest: nothing to route, only what lies under it may change.
    if (_mouseAtRest == Input::eventVersion() && !_pointers.empty() && Input::touchCount() == 0) {
        // The first record is the mouse's: the rest mark is set only after all other records were
        // erased.
        _pointers.begin()->second.raycastCurrent = false;
        return;
    }
    // The all-ones value means not at rest. Resetting it up front keeps an old mark from surviving
    // a frame that routes input or handles touches.
    _mouseAtRest = ~std::uint64_t{0};
    if (Input::touchCount() > 0) {
        // Forgetting the mouse here means it starts again with a zero delta once the touches end.
        _pointers.erase(-1);
        for (const Touch& touch : Input::touches()) {
            bool created = false;
            // Copies the shared pointer, so the record outlives its map entry if a handler drops
            // it.
            const auto data = Pointer(touch.fingerId, touch.position, created).data;
            // Has to be taken before the position is overwritten on the next line.
            data->delta = created ? Vector2() : touch.position - data->position;
            data->position = touch.position;
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            // Only a press and a release route by what lies under the finger; queries raycast on demand.
            if (touch.phase == TouchPhase::Began || released) UpdateRaycast(_pointers[touch.fingerId]);
            if (touch.phase == TouchPhase::Began) Press(*data);
            else if (!released) Move(*data);
            if (released) {
                Release(*data);
                // Without this, a later touch reusing the finger id would inherit the old record
                // and its position.
                _pointers.erase(touch.fingerId);
            }
        }
        return;
    }
    // No touches: the mouse's left button is the pointer.
    for (auto it = _pointers.begin(); it != _pointers.end();) it = it->first == -1 ? std::next(it) : _pointers.erase(it);
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    bool created = false;
    // What is left is the mouse's record, if any: no look-up for it.
    const auto left = _pointers.begin();
    Tracked& slot = left != _pointers.end() && left->second.data ? left->second : Pointer(-1, position, created);
    slot.raycastCurrent = false;
    slot.data->delta = position - slot.data->position;
    slot.data->position = position;
    const auto [held, down, up] = Input::GetMouseButtonState(0);
    if (!down && !up && !held) {  // nothing to route: the usual frame
        if (slot.data->delta.x == 0.0f && slot.data->delta.y == 0.0f) _mouseAtRest = Input::eventVersion();
        return;
    }
    // Handlers may drop the pointer's record: this copy keeps it while it is routed.
    const std::shared_ptr<PointerEventData> data = slot.data;
    // Raycasting every graphic for the pointer each frame was most of a frame's cost; only a press
    // and a release route by what lies under the pointer, and queries raycast on demand.
    if (down || up) UpdateRaycast(slot);
    // A click shorter than a frame reports down and up together; Press and Release then both run,
    // in that order, and Move is skipped.
    if (down) Press(*data);
    else if (held && !up) Move(*data);
    if (up) Release(*data);
}

}  // namespace Eng
