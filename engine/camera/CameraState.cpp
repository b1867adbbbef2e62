/*
 * Mixes two camera poses and lenses, and writes one to a transform and its camera.
 */
#include "engine/camera/CameraState.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"

namespace Eng {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    return {Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t),
            Mathf::LerpUnclamped(a.orthographicSize, b.orthographicSize, t),
            Mathf::LerpUnclamped(a.nearClipPlane, b.nearClipPlane, t),
            Mathf::LerpUnclamped(a.farClipPlane, b.farClipPlane, t)};
}

// The weight is not clamped: at 1.1, a move from 0 to 10 reaches 11.
CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {a.position + (b.position - a.position) * t, Quaternion::SlerpUnclamped(a.rotation, b.rotation, t),
            LensSettings::Lerp(a.lens, b.lens, t)};
}

// The pose is written even without a camera. Only the four lens values are copied, so the camera's
// orthographic setting and any set aspect stay as they are.
void CameraState::ApplyTo(Transform& transform, Camera* camera) const {
    transform.SetPositionAndRotation(position, rotation);
    if (!camera) return;
    camera->fieldOfView = lens.fieldOfView;
    camera->orthographicSize = lens.orthographicSize;
    camera->nearClipPlane = lens.nearClipPlane;
    camera->farClipPlane = lens.farClipPlane;
}

}  // namespace Eng
