/*
 * Orients an object by a camera's rotation on each update, with the camera taken either from
 * injection or from a scene reference.
 */
#include "game_framework/behaviours/Billboard.h"

#include "engine/camera/Camera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/math/Quaternion.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(Billboard);

using Eng::Quaternion;
using Eng::Vector3;

void Billboard::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_direction", _direction);
    v.Field("_injectCamera", _injectCamera);
    v.Field("_camera", _camera);
}

void Billboard::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    // Only billboards that ask for it need a camera bound.
    Eng::Di::Optional<Eng::Camera> camera;
    in(camera);
    mainCamera = camera.get();
}

// The flag alone decides: a null injected camera does not fall back to _camera.
Eng::Camera* Billboard::camera() const { return _injectCamera ? mainCamera : _camera.Get(); }

void Billboard::UpdateSelf(float) {
    const Eng::Camera* cam = camera();
    if (!cam) return;
    const Quaternion r = cam->transform()->rotation();
    // Direction and up are both turned by the camera's rotation, so the object also follows the
    // camera's roll.
    transform()->LookAt(transform()->position() + r * _direction, r * Vector3::up);
}

}  // namespace OrvikCore::Game
