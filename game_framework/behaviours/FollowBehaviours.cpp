/*
 * Implements behaviours that place or turn an object by another transform or a camera on each
 * update. Each one resolves its reference anew in every update and leaves the object alone when
 * there is none. Two of them ease by a share of the remaining way, and the others set the result
 * at once.
 */
#include "game_framework/behaviours/FollowBehaviours.h"

#include "engine/camera/Camera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(AimTarget);
ENG_REGISTER_TYPE(Billboard);
ENG_REGISTER_TYPE(CopyPosition);
ENG_REGISTER_TYPE(FollowTarget);
ENG_REGISTER_TYPE(LerpRotation);

using Eng::Mathf;
using Eng::Quaternion;
using Eng::Vector3;

void AimTarget::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("target", target);
    v.Field("rotationAxes", rotationAxes);
}

void AimTarget::UpdateSelf(float) {
    Eng::Transform* t = target.Get();
    if (!t) return;
    const Vector3 angles = Quaternion::LookRotation(t->position() - transform()->position()).eulerAngles();
    // With weights (0, 1, 0) only the y angle is kept, and the object turns about the vertical
    // without tilting.
    transform()->SetEulerAngles(Vector3::Scale(angles, rotationAxes));
}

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

// Read on each call, so toggling the flag switches cameras at the next update.
Eng::Camera* Billboard::camera() const { return _injectCamera ? mainCamera : _camera.Get(); }

void Billboard::UpdateSelf(float) {
    const Eng::Camera* cam = camera();
    if (!cam) return;
    const Quaternion r = cam->transform()->rotation();
    // The look point is one _direction away from the object itself, so the camera's position has
    // no influence, only its rotation.
    transform()->LookAt(transform()->position() + r * _direction, r * Vector3::up);
}

void CopyPosition::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_target", _target);
    v.Field("_offset", _offset);
}

void CopyPosition::UpdateSelf(float) {
    // A missing target is a scene error; the object then stays where it is.
    if (Eng::Transform* t = _target.Get()) transform()->SetPosition(t->position() + _offset);
}

void FollowTarget::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("speed", speed);
    v.Field("offset", offset);
    v.Field("target", target);
}

void FollowTarget::ValidateInternal(bool) {
    // Works without elapsed time, so UpdateSelf can reuse it for the snapping case.
    if (Eng::Transform* t = target.Get()) transform()->SetPosition(t->position() + offset);
}

void FollowTarget::UpdateSelf(float dt) {
    Eng::Transform* t = target.Get();
    if (!t) return;
    // Has to be handled apart: the clamp below would turn a negative share into 0 and the object
    // would stand still.
    if (speed < 0) {
        ValidateInternal(false);
        return;
    }
    // Speed 2 at dt 0.1 covers 0.2 of the remaining way. The clamp stops a long frame from
    // overshooting, and speed 0 does not move at all.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), t->position() + offset, Mathf::Clamp01(speed * dt)));
}

void LerpRotation::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_target", _target);
    v.Field("_offset", _offset);
    v.Field("_speed", _speed);
}

void LerpRotation::UpdateSelf(float dt) {
    Eng::Transform* t = _target.Get();
    if (!t) return;
    const float k = Mathf::Clamp01(_speed * dt);
    const Vector3 from = transform()->eulerAngles();
    const Vector3 to = t->eulerAngles() + _offset;
    // The angles are not wrapped: from 350 to 10 at k = 0.5 gives 180, so the turn goes the long
    // way round.
    transform()->SetEulerAngles({Mathf::Lerp(from.x, to.x, k), Mathf::Lerp(from.y, to.y, k), Mathf::Lerp(from.z, to.z, k)});
}

}  // namespace OrvikCore::Game
