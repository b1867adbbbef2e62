/*
 * Turns screen points into hits on a UI rectangle by meeting a ray with the rectangle's plane. The
 * three tests build on one another: the world hit is taken into the rectangle's local space, and
 * the local point is compared with its edges. A failed hit passes back as false at once and leaves
 * the output argument untouched.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace Eng {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
                           : Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward);
    const Vector3 normal = rect.rotation() * Vector3::forward;
    const float denom = Vector3::Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-6f) return false;
    // Distance along the ray to the plane through the pivot. Without a camera, an unrotated
    // rectangle at z 5 gives denom 1 and t 5, so the hit keeps the screen point's x and y.
    const float t = Vector3::Dot(normal, rect.position() - ray.origin) / denom;
    // Without a camera the screen is a plane, not an eye: the rectangle may stand on either side.
    if (camera && t < 0.0f) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace Eng
