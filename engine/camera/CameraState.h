#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Eng {

class Camera;
class Transform;

// What a virtual camera asks of the real camera's lens. Whether the view is orthographic stays
// the real camera's own choice; a lens carries both sizes so blends between the two stay smooth.
struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    void Fields(FieldVisitor& v) {
        v.Field("fieldOfView", fieldOfView);
        v.Field("orthographicSize", orthographicSize);
        v.Field("nearClipPlane", nearClipPlane);
        v.Field("farClipPlane", farClipPlane);
    }

    // Unclamped, so eases that overshoot carry through.
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

// One pose and lens for the real camera: a virtual camera's output, or a blend of two.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
    // Puts the pose on the transform and, when there is a camera, the lens on it.
    void ApplyTo(Transform& transform, Camera* camera) const;
};

}  // namespace Eng
