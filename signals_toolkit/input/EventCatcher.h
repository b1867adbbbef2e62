#pragma once

#include <memory>
#include <vector>

#include "engine/di/Kernel.h"
#include "signals_toolkit/signals/Handler.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/EventSystem.h"
#include "signals_toolkit/signals/ASignal.h"

namespace Eng {
class Camera;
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

class SwipeEventCatcher : public Eng::Di::ITickable {
public:
    using SwipeAction = OrvikSignals::Handler<Eng::Vector2>;
    struct SwipeListener {
        Eng::Vector2 speed;
        float drag = 0.0f;
        float stopSpeed = 0.0f;
        SwipeAction callback;
    };

    void Construct(EventCatcher* catcher);
    void AddListener(SwipeAction callback, float drag, float stopSpeed);
    void RemoveListener(const SwipeAction& callback);
    void Tick() override;

    EventCatcher* eventCatcher = nullptr;
    bool isPressed = false;
    float pressTime = -1.0f;
    Eng::Vector2 swipeDistance;
    Eng::Vector2 swipeSpeed;

private:
    void Down(PointerEvent e);
    void Sample();
    PointerEvent _data;
    Eng::Vector2 _lastPosition;
    std::vector<SwipeListener> _swipeListeners;
};

class CastEventCatcher {
public:
    using CastCallback = std::function<void(const Eng::RaycastHit&)>;
    using CastAllCallback = std::function<void(const std::vector<Eng::RaycastHit>&, int)>;
    using Handle = std::shared_ptr<OrvikSignals::Api::ISignalCallback>;
    static constexpr int kLayerMaskAllButIgnore = -5;

    virtual ~CastEventCatcher() = default;
    void Construct(Eng::Camera* camera, EventCatcher* catcher);
    virtual void CastRay(const Eng::PointerEventData& data, float rayLength, int layerMask, const CastCallback& cb) = 0;
    virtual void CastRayAll(const Eng::PointerEventData& data, float rayLength, int layerMask,
                            const CastAllCallback& cb) = 0;

    Handle OnDown(float rayLength, int layerMask, CastCallback cb) { return Sub(eventCatcher->onDown, rayLength, layerMask, std::move(cb)); }
    Handle OnDown(float rayLength, CastCallback cb) { return OnDown(rayLength, kLayerMaskAllButIgnore, std::move(cb)); }
    Handle OnDown(float rayLength, int layerMask, CastAllCallback cb) { return SubAll(eventCatcher->onDown, rayLength, layerMask, std::move(cb)); }
    Handle OnDown(float rayLength, CastAllCallback cb) { return OnDown(rayLength, kLayerMaskAllButIgnore, std::move(cb)); }
    Handle OnDrag(float rayLength, int layerMask, CastCallback cb) { return Sub(eventCatcher->onDrag, rayLength, layerMask, std::move(cb)); }
    Handle OnDrag(float rayLength, CastCallback cb) { return OnDrag(rayLength, kLayerMaskAllButIgnore, std::move(cb)); }
    Handle OnDrag(float rayLength, int layerMask, CastAllCallback cb) { return SubAll(eventCatcher->onDrag, rayLength, layerMask, std::move(cb)); }
    Handle OnDrag(float rayLength, CastAllCallback cb) { return OnDrag(rayLength, kLayerMaskAllButIgnore, std::move(cb)); }
    Handle OnUp(float rayLength, int layerMask, CastCallback cb) { return Sub(eventCatcher->onUp, rayLength, layerMask, std::move(cb)); }
    Handle OnUp(float rayLength, CastCallback cb) { return OnUp(rayLength, kLayerMaskAllButIgnore, std::move(cb)); }
    Handle OnUp(float rayLength, int layerMask, CastAllCallback cb) { return SubAll(eventCatcher->onUp, rayLength, layerMask, std::move(cb)); }
    Handle OnUp(float rayLength, CastAllCallback cb) { return OnUp(rayLength, kLayerMaskAllButIgnore, std::move(cb)); }

    Eng::Camera* mainCamera = nullptr;
    EventCatcher* eventCatcher = nullptr;

protected:
    Eng::Ray RayOf(const Eng::PointerEventData& data) const;
    // Shared by every all-hits subscription; valid only during the callback.
    std::vector<Eng::RaycastHit> _results = std::vector<Eng::RaycastHit>(20);

private:
    Handle Sub(EventCatcher::EventSignal& s, float rayLength, int layerMask, CastCallback cb);
    Handle SubAll(EventCatcher::EventSignal& s, float rayLength, int layerMask, CastAllCallback cb);
};

class RayCastEventCatcher : public CastEventCatcher {
public:
    void CastRay(const Eng::PointerEventData& data, float rayLength, int layerMask, const CastCallback& cb) override;
    void CastRayAll(const Eng::PointerEventData& data, float rayLength, int layerMask, const CastAllCallback& cb) override;
};

class SphereCastEventCatcher : public CastEventCatcher {
public:
    explicit SphereCastEventCatcher(float radius) : radius(radius) {}
    void CastRay(const Eng::PointerEventData& data, float rayLength, int layerMask, const CastCallback& cb) override;
    void CastRayAll(const Eng::PointerEventData& data, float rayLength, int layerMask, const CastAllCallback& cb) override;
    float radius;
};

}  // namespace OrvikCore::Tools
