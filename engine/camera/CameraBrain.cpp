/*
 * Drives a real camera from the virtual camera of highest priority. Update, LateUpdate or the
 * fixed stepper calls Step, as the update method selects; Step picks the live camera, starts or
 * advances a blend, and writes the result to the transform and lens unless it is already there.
 * The fixed stepper is an engine system of its own, added when the brain is enabled and removed
 * when it is disabled.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/SameBits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Eng {

ENG_REGISTER_TYPE(CameraBrain);

void CameraBrain::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("updateMethod", _updateMethod);
    // The visitor may just have loaded another method, and a resting stepper would not notice that
    // by itself.
    _fixedStepper.Follow(_updateMethod);
    v.Field("defaultBlend", defaultBlend);
    v.Field("ignoreTimeScale", ignoreTimeScale);
}

bool CameraBrain::IsLive(const VirtualCamera* camera) const {
    if (!camera) return false;
    return camera == _active.Get() || (_blend && camera == _blend->camA());
}

void CameraBrain::OnEnable() {
    if (Engine* engine = Engine::Current()) engine->AddSystem(_fixedStepper, kFixedUpdateOrder);
}

void CameraBrain::OnDisable() {
    if (Engine* engine = _fixedStepper.engine()) engine->RemoveSystem(_fixedStepper);
}

float CameraBrain::FrameDelta() const { return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime(); }

void CameraBrain::SetUpdateMethod(BrainUpdateMethod method) {
    _updateMethod = method;
    _fixedStepper.Follow(method);
}

void CameraBrain::Update() {
    if (_updateMethod == BrainUpdateMethod::Update) Step(FrameDelta());
}

void CameraBrain::LateUpdate() {
    if (_updateMethod == BrainUpdateMethod::LateUpdate) Step(FrameDelta());
}

void CameraBrain::FixedStepper::FixedStep() {
    // Follow only wakes the stepper; after a change to another method it puts itself to rest here,
    // at its next step.
    if (_brain._updateMethod != BrainUpdateMethod::FixedUpdate) {
        Rest(Phase::FixedStep);
        return;
    }
    if (!_brain.isActiveAndEnabled()) return;
    _brain.Step(_brain.ignoreTimeScale ? Time::fixedUnscaledDeltaTime() : Time::fixedDeltaTime());
}

namespace {
bool SameLens(const LensSettings& a, const Camera& camera) {
    return SameBits(a, LensSettings{camera.fieldOfView, camera.orthographicSize, camera.nearClipPlane,
                                    camera.farClipPlane});
}
}  // namespace

// A settled view: the same pose as it put on last, nothing moved since and the lens is as it
// left it, so applying again would change nothing.
bool CameraBrain::StillApplied() const {
    return _appliedAt == Transform::anyPoseVersion() && _appliedCamera == _camera &&
           SameBits(_applied.position, _output.position) && SameBits(_applied.rotation, _output.rotation) &&
           (!_camera || SameLens(_output.lens, *_camera));
}

void CameraBrain::Step(float dt) {
    VirtualCamera* live = VirtualCamera::HighestPriority();
    VirtualCamera* previous = _active.Get();
    if (!live) {
        // With both cleared, the next camera to go live has nothing to blend from and cuts. The
        // output keeps its last value.
        _active = nullptr;
        _blend.reset();
        return;
    }

    const bool switched = live != previous;
    if (switched) {
        // Out of a blend, blend on from the pose the interrupted blend had reached.
        const bool interrupted = _blend.has_value();
        if ((previous || interrupted) && !defaultBlend.isCut()) {
            // The output still holds the previous step's pose, and the blend copies it before it
            // is overwritten below. A blend starts at time 0, as only later steps advance it.
            _blend.emplace(previous, live, _output, defaultBlend, interrupted);
        } else {
            _blend.reset();
        }
        _active = live;
        live->ResetDamping();
    } else if (_blend) {
        _blend->Advance(dt);
    }

    const CameraState& target = live->UpdateState(dt);
    // A finished blend is dropped before mixing, so its last step shows the target exactly. With a
    // time of 2 and steps of 0.5, that is the fourth advance.
    if (_blend && _blend->isComplete()) _blend.reset();
    _output = _blend ? _blend->Blended(target) : target;
    if (_cameraFoundAt != SceneObject::hierarchyVersion()) {
        _camera = GetComponent<Camera>();
        _cameraFoundAt = SceneObject::hierarchyVersion();
    }
    if (!StillApplied()) {
        _output.ApplyTo(*transform(), _camera);
        _applied = _output;
        _appliedCamera = _camera;
        // Read after the write, which may itself change the version; an earlier reading could make
        // a settled view look moved.
        _appliedAt = Transform::anyPoseVersion();
    }

    // Raised last, so listeners find the new blend, output and camera pose in place.
    if (switched) cameraActivatedEvent.Invoke(live, previous);
}

}  // namespace Eng
