#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Eng {

class Camera;
class RectTransform;

// Screen points against UI rectangles. A null camera means a canvas drawn over the screen, whose
// world units are pixels; with a camera the point's ray is met with the rectangle's plane.
class RectTransformUtility {
public:
    // False when the ray runs along the plane or (with a camera) meets it behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Edges included.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
};

}  // namespace Eng
