/*
 * Turns pointer events into physics casts. A subscription wraps the caller's callback in a
 * listener on one of the event catcher's signals. When the signal fires, the pointer's screen
 * position becomes a camera ray, and the derived class casts along it with the length and mask
 * given at subscription.
 */
#include "signals_toolkit/input/CastEventCatcher.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/Physics.h"

namespace OrvikCore::Tools {

// Must come first: subscribing dereferences the catcher, and casting dereferences the camera.
void CastEventCatcher::Construct(Eng::Camera* camera, EventCatcher* catcher) {
    mainCamera = camera;
    eventCatcher = catcher;
}

Eng::Ray CastEventCatcher::RayOf(const Eng::PointerEventData& data) const {
    return mainCamera->ScreenPointToRay({data.position.x, data.position.y, 0.0f});
}

CastEventCatcher::Handle CastEventCatcher::Sub(EventCatcher::EventSignal& s, float rayLength, int layerMask,
                                               CastCallback cb) {
    // The listener captures this, so the caster must outlive the subscription.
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
    // Runs even when n is 0, unlike the single-hit form. Only the first n entries belong to this
    // cast; those after them may be left from an earlier one.
    cb(_results, n);
}

void SphereCastEventCatcher::CastRay(const Eng::PointerEventData& data, float rayLength, int layerMask,
                                     const CastCallback& cb) {
    Eng::RaycastHit hit;
    // Sweeps a sphere along the ray, so it can hit things a thin ray would just miss.
    if (Eng::Physics::SphereCast(RayOf(data), radius, hit, rayLength, layerMask)) cb(hit);
}

void SphereCastEventCatcher::CastRayAll(const Eng::PointerEventData& data, float rayLength, int layerMask,
                                        const CastAllCallback& cb) {
    const int n = Eng::Physics::SphereCastNonAlloc(RayOf(data), radius, _results, rayLength, layerMask);
    cb(_results, n);
}

}  // namespace OrvikCore::Tools
