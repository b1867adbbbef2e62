#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraFraming.h"
#include "engine/camera/CameraNoise.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/SameBits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Eng {
namespace {

// Constant-initialised, so reading it needs no guard: the brains ask it every frame.
constinit std::vector<VirtualCamera*> s_cameras;
std::vector<VirtualCamera*>& Cameras() { return s_cameras; }

}  // namespace

ENG_REGISTER_TYPE(VirtualCamera);

void VirtualCamera::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("priority", priority);
    v.Field("follow", follow);
    v.Field("lookAt", lookAt);
    v.Field("lens", lens);
}

const std::vector<VirtualCamera*>& VirtualCamera::allCameras() { return Cameras(); }

VirtualCamera* VirtualCamera::HighestPriority() {
    VirtualCamera* best = nullptr;
    // Later entries were enabled later and win ties.
    for (VirtualCamera* c : Cameras()) {
        if (!best || c->priority >= best->priority) best = c;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    Cameras().push_back(this);
    ResetDamping();
    // Until its first update the camera stands where its object is.
    _state = {transform()->position(), transform()->rotation(), lens};
}

void VirtualCamera::OnDisable() { std::erase(Cameras(), this); }

const VirtualCamera::Parts& VirtualCamera::parts() {
    if (_parts.version != SceneObject::hierarchyVersion()) {
        _parts.framing = GetComponent<CameraFraming>();
        _parts.noise = GetComponent<CameraNoise>();
        _parts.version = SceneObject::hierarchyVersion();
    }
    return _parts;
}

// A camera that follows and aims at nothing, with a lens as it was and a shake of no amplitude,
// while no pose anywhere changed: its state is the last one.
bool VirtualCamera::StateStillHolds(const CameraNoise* noise) const {
    return _stateAt == Transform::anyPoseVersion() && _hasBodyPosition && !follow && !lookAt &&
           SameBits(_state.lens, lens) && (!noise || noise->amplitudeGain == 0.0f);
}

const CameraState& VirtualCamera::UpdateState(float dt) {
    CameraNoise* noise = parts().noise;
    if (noise && !noise->isActiveAndEnabled()) noise = nullptr;
    if (StateStillHolds(noise)) {
        if (noise) noise->Advance(dt);  // its clock runs on
        return _state;
    }
    const Transform* own = transform();
    Vector3 position = own->position();
    Quaternion rotation = own->rotation();

    const CameraFraming* framing = parts().framing;
    if (const Transform* target = follow.Get(); target && framing && framing->isActiveAndEnabled()) {
        const Vector3 desired = framing->DesiredPosition(target->position(), own->forward());
        position = _hasBodyPosition ? framing->Damp(_bodyPosition, desired, dt) : desired;
    }
    _bodyPosition = position;
    _hasBodyPosition = true;

    if (const Transform* target = lookAt.Get()) {
        const Vector3 toTarget = target->position() - position;
        if (toTarget.sqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(toTarget);
    }

    _state = {position, rotation, lens};
    if (noise) {
        noise->Advance(dt);
        noise->Apply(_state);
    }
    _stateAt = Transform::anyPoseVersion();
    return _state;
}

}  // namespace Eng
