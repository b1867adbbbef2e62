/*
 * Projects a world position to screen pixels with the scene camera, then maps that pixel onto a
 * rect. The overlay path ends in the rect's local space, the camera path in world space, so the
 * two results are not interchangeable.
 */
#include "signals_toolkit/utils/CanvasUtils.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace OrvikCore::Tools {

using Eng::Vector2;
using Eng::Vector3;

Vector3 CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceOverlay(const Vector3& worldPos,
                                                                          const Eng::Camera& camera,
                                                                          const Eng::RectTransform& rect) {
    const Vector3 screen = camera.WorldToScreenPoint(worldPos);
    Vector2 local;
    // The null camera means that the pixel is used as it is: an overlay canvas lies directly in
    // screen space.
    Eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr, local);
    return {local.x, local.y, 0.0f};
}

Vector3 CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceCamera(const Vector3& worldPos,
                                                                         const Eng::Camera& camera,
                                                                         const Eng::RectTransform& parentRect) {
    const Vector3 screen = camera.ViewportToScreenPoint(camera.WorldToViewportPoint(worldPos));
    Vector3 world;
    // The same camera serves both directions here, so the point found lies on its ray through the
    // pixel.
    if (!Eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(parentRect, {screen.x, screen.y}, &camera, world))
        return Vector3::zero;
    return world;
}

}  // namespace OrvikCore::Tools
