/*
 * Lets callers subscribe to pointer down, drag and up and receive physics hits in place of screen
 * positions. The base class handles subscribing: the method name picks the signal, and the
 * callback's type picks the single-hit or the all-hits path. The two derived classes supply the
 * cast, one with a thin ray, the other with a sphere. Construct has to run before the first
 * subscription.
 */
#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/EventSystem.h"
#include "signals_toolkit/input/EventCatcher.h"

#include <memory>
#include <vector>

namespace Eng {
class Camera;
}  // namespace Eng

namespace OrvikCore::Tools {

class CastEventCatcher {
public:
    using CastCallback = std::function<void(const Eng::RaycastHit&)>;
    using CastAllCallback = std::function<void(const std::vector<Eng::RaycastHit>&, int)>;
    using Handle = std::shared_ptr<OrvikSignals::Api::ISignalCallback>;
    // In two's complement -5 has every bit set but bit 2, so layer 2 alone is left out.
    static constexpr int kLayerMaskAllButIgnore = -5;

    virtual ~CastEventCatcher() = default;
    void Construct(Eng::Camera* camera, EventCatcher* catcher);
    // Calls cb once on a hit and not at all on a miss.
    virtual void CastRay(const Eng::PointerEventData& data, float rayLength, int layerMask, const CastCallback& cb) = 0;
    // Calls cb once per cast with the shared buffer and the count of entries that matter, possibly
    // 0. A callback that starts another all-hits cast on the same caster overwrites the hits it is
    // reading.
    virtual void CastRayAll(const Eng::PointerEventData& data, float rayLength, int layerMask,
                            const CastAllCallback& cb) = 0;

    // A lambda selects its overload by its parameters: one taking a RaycastHit gets the single
    // hit, one taking a vector and an int gets them all.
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

    // Read at each cast, so a camera set later also serves subscriptions already made.
    Eng::Camera* mainCamera = nullptr;
    // Read only while subscribing: after a replacement, earlier subscriptions stay on the old
    // catcher's signals.
    EventCatcher* eventCatcher = nullptr;

protected:
    Eng::Ray RayOf(const Eng::PointerEventData& data) const;
    // Shared by every all-hits subscription; valid only during the callback.
    std::vector<Eng::RaycastHit> _results = std::vector<Eng::RaycastHit>(20);

private:
    // Length and mask are copied into the listener and stay fixed for that subscription.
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
    // Read at each cast, so a new radius applies to existing subscriptions too.
    float radius;
};

}  // namespace OrvikCore::Tools
