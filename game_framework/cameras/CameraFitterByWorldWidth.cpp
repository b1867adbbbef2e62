/*
 * Turns a wanted world width into a camera distance: the width divided by the aspect gives the
 * view height, and the field of view gives the distance at which that height fills the screen.
 */
#include "game_framework/cameras/CameraFitterByWorldWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CameraFitterByWorldWidth);

void CameraFitterByWorldWidth::Fields(Eng::FieldVisitor& v) {
    CameraFitter::Fields(v);
    v.Field("cam", cam);
    v.Field("centerX", centerX);
    v.Field("width", width);
    v.Field("minWidth", minWidth);
    v.Field("multiplier", multiplier);
}

void CameraFitterByWorldWidth::UpdateInternal() {
    const Eng::Camera* camera = cam.Get();
    if (!camera) return;
    _frustumHeight = std::max(width, minWidth) * multiplier / camera->aspect();
    // fieldOfView is the full vertical angle in degrees: at 90 and aspect 2, a width of 10 needs
    // height 5 and distance 2.5.
    _distance = _frustumHeight * 0.5f / std::tan(camera->fieldOfView * 0.5f * Eng::Mathf::Deg2Rad);
    transform()->SetPosition(Eng::Vector3(centerX, 0.0f, 0.0f) - transform()->forward() * _distance);
}

}  // namespace OrvikCore::Game
