/*
 * Keeps a table of cameras by id and switches between them by turning their objects on and off.
 * After SetActive the brain reports the new camera, and OnBrainCameraActivated answers with the
 * start signal and, after the blend, the complete signal. The delayed complete signal and the
 * return from a short shot share this object as tween id, so one Kill cancels both. Construct
 * fills the table and starts listening to the brain.
 */
#include "game_framework/cameras/VirtualCameraController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game_framework/cameras/VirtualCameraId.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/signals/OCStr.h"

namespace OrvikCore::Game {

// The brain's listener and the delayed calls capture this, so they must be gone before the object
// is. The brain itself may already be destroyed, hence the test.
VirtualCameraController::~VirtualCameraController() {
    if (Eng::CameraBrain* brain = _brain.Get()) brain->cameraActivatedEvent.RemoveListener(_brainListener);
    Eng::Tweens::Kill(this);
}

void VirtualCameraController::Construct(const std::vector<VirtualCameraId*>& virtualCameraIds) {
    for (VirtualCameraId* id : virtualCameraIds) Add(id->id(), id->virtualCamera());
    // main() searches the table, so this comes after the cameras are added.
    if (!_activeVCam) _activeVCam = main();
    _brain = virtualCameraBrain;
    if (virtualCameraBrain)
        _brainListener = virtualCameraBrain->cameraActivatedEvent.AddListener(
            [this](Eng::VirtualCamera*, Eng::VirtualCamera*) { OnBrainCameraActivated(); });
}

void VirtualCameraController::OnBrainCameraActivated() {
    onCameraSwitchStart.Dispatch();
    const Eng::CameraBlend* blend = _brain ? _brain->activeBlend() : nullptr;
    // A missing blend or a zero duration is a cut, which completes at once. A 0.5 s blend in a
    // 0.02 s frame waits 0.52 s.
    if (blend && blend->duration() > 0.0f) {
        // The brain steps before the frame's tweens, which would give the new call this frame's
        // time, spent before the switch: it counts on top, so the call comes as the blend ends.
        const float duration = blend->duration() + Eng::Time::unscaledDeltaTime();
        Eng::Tweens::DelayedCall(duration, [this] { onCameraSwitchComplete.Dispatch(); }).SetId(this).SetLink(lifeObject());
    } else {
        onCameraSwitchComplete.Dispatch();
    }
}

Eng::VirtualCamera* VirtualCameraController::Find(std::string_view id) const {
    const auto it = _virtualCameras.find(id);
    return it == _virtualCameras.end() ? nullptr : it->second.Get();
}

Eng::VirtualCamera* VirtualCameraController::Get(std::string_view vCamId) const {
    if (!_virtualCameras.contains(vCamId)) {
        Eng::Debug::LogError(kNotFound + std::string(vCamId));
        return nullptr;
    }
    return Find(vCamId);
}

void VirtualCameraController::Add(std::string_view id, Eng::VirtualCamera* virtualCamera) {
    if (_virtualCameras.contains(id)) {
        Eng::Debug::LogError(kAlreadyHave + std::string(id));
        return;
    }
    _virtualCameras.emplace(std::string(id), virtualCamera);
}

void VirtualCameraController::Remove(std::string_view id) {
    if (!Get(id)) return;
    _virtualCameras.erase(_virtualCameras.find(id));
}

void VirtualCameraController::SetFollow(Eng::Transform* follow, const std::vector<std::string>& vCamIds) {
    for (const std::string& id : vCamIds)
        if (Eng::VirtualCamera* camera = Get(id)) camera->follow = follow;
}

Eng::VirtualCamera* VirtualCameraController::main() const {
    if (!_main) _main = Get(OCStr::Main);
    return _main.Get();
}

bool VirtualCameraController::isMainActive() const {
    Eng::VirtualCamera* active = _activeVCam.Get();
    // Without the first test, no live camera and no main camera would compare as equal.
    return active && active == main();
}

Eng::SceneObject* VirtualCameraController::lifeObject() const {
    Eng::VirtualCamera* camera = _main ? _main.Get() : Find(OCStr::Main);
    return camera ? camera->sceneObject() : nullptr;
}

// An unknown id is logged twice: by Get, then as a missing camera by the overload.
void VirtualCameraController::SetActive(std::string_view vCamId) { SetActive(Get(vCamId)); }

void VirtualCameraController::SetActiveMain() { SetActive(main()); }

void VirtualCameraController::SetActive(Eng::VirtualCamera* virtualCamera) {
    if (!virtualCamera) {
        Eng::Debug::LogError(kNullCamera);
        return;
    }
    Eng::VirtualCamera* previous = _activeVCam.Get();
    if (virtualCamera == previous) return;
    // Drops a pending return and the pending complete signal of the switch before, which would
    // otherwise fire during this one.
    Eng::Tweens::Kill(this);
    // Without a live camera (none registered as "Main", or the live one destroyed) there is
    // nothing to leave.
    if (previous) previous->sceneObject()->SetActive(false);
    // Set before the signals go out, so their handlers already see the new camera as live.
    _activeVCam = virtualCamera;
    virtualCamera->sceneObject()->SetActive(true);
    if (virtualCamera == main()) onMainCameraActive.Dispatch();
    if (hub) hub->Get<OCSgnl::VirtualCameraSignals::Switch>()->Dispatch(previous, virtualCamera);
}

void VirtualCameraController::SetActive(Eng::VirtualCamera* virtualCamera, float duration, float delay) {
    if (!virtualCamera) {
        Eng::Debug::LogError(kNullCamera);
        return;
    }
    Eng::Ref<Eng::VirtualCamera> back = _activeVCam;
    SetActive(virtualCamera);
    // The switch above returns early when the camera is already live, and a return pending from an
    // earlier shot would survive it.
    Eng::Tweens::Kill(this);
    // If the earlier camera is destroyed by then, back gives null: the call logs an error and the
    // shot's camera stays live.
    Eng::Tweens::DelayedCall(duration, [this, back] { SetActive(back.Get()); })
        .SetDelay(delay)
        .SetId(this)
        .SetLink(lifeObject());
}

}  // namespace OrvikCore::Game
