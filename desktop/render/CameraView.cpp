/*
 * Builds a camera's world-to-clip matrix from its transform and its orthographic or perspective
 * settings.
 */
#include "desktop/render/CameraView.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"

namespace Desktop {

Mat4 ViewProjection(const Eng::Camera& camera) {
    const Eng::Transform* t = camera.transform();
    // Only position and rotation are used, so scaling the camera's object does not change the
    // view.
    const Mat4 view = Mat4::View(t->position(), t->rotation());
    const float aspect = camera.aspect();
    const Mat4 projection =
        camera.orthographic ? Mat4::Orthographic(camera.orthographicSize, aspect, camera.nearClipPlane, camera.farClipPlane)
                            : Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
    return projection * view;
}

}  // namespace Desktop
