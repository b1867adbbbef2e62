/*
 * Takes a mini game from its Interact signal through camera switch, play, stop and completion,
 * with _active as the state that admits one game at a time. Play and StopActive share a pattern:
 * change the camera, ask whether the brain is going to switch, and leave the rest to AfterSwitch.
 * That step waits for the brain's switch event and the length of its blend, or runs by a zero
 * delay when no switch is due. The Play and Stop signals go out before those delayed steps.
 */
#include "idle_arcade/controllers/scene/MiniGameRunController.h"

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "game_framework/levels/Level.h"
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/minigames/MiniGameView.h"

namespace OrvikSDK::Modules::IdleArcade {

void MiniGameRunController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(interactorCharactersCollection)(virtualCameraController)(virtualCameraBrain);
}

MiniGameRunController::~MiniGameRunController() {
    // The listener captures this, so it must not outlive the controller; the Ref covers a brain
    // that was destroyed first.
    if (Eng::CameraBrain* brain = _brain.Get()) brain->cameraActivatedEvent.RemoveListener(_brainListener);
    // Delayed steps carry this as their id, so none can call back into a destroyed controller.
    Eng::Tweens::Kill(this);
}

void MiniGameRunController::Construct() {
    ControllerInternal::Construct();
    hub->Get<IASgnl::MiniGameSignals::Interact>()->On(this, &MiniGameRunController::Play);
    _brain = virtualCameraBrain.get();
    if (Eng::CameraBrain* brain = _brain.Get())
        _brainListener = brain->cameraActivatedEvent.AddListener(
            [this](Eng::VirtualCamera*, Eng::VirtualCamera*) { onCameraSwitch.Dispatch(); });
}

MainCharacterView* MiniGameRunController::mainCharacter() const {
    return interactorCharactersCollection->mainCharacterView();
}

void MiniGameRunController::SetCharacterScale(float scale) const {
    if (MainCharacterView* player = mainCharacter()) player->transform()->SetLocalScale(Eng::Vector3::one * scale);
}

void MiniGameRunController::Play(MiniGameView* miniGame) {
    if (!miniGame) return;
    // The check also refuses the game that is already active, so repeated interactions don't
    // prepare it twice.
    if (MiniGameView* active = _active.Get()) {
        Eng::Debug::LogError(kAlreadyActivePrefix + active->sceneObject()->name() + kAlreadyActiveSuffix);
        return;
    }
    // Set before the camera moves, so an interaction during the blend already finds the place
    // taken.
    _active = miniGame;
    miniGame->Prepare();
    const Eng::Ref<MiniGameView> view(miniGame);
    virtualCameraController->SetActive(miniGame->vCam());
    // BrainWillSwitch has to be asked after SetActive: it compares the highest-priority camera
    // with the one still live, and they differ only once the new camera has been raised.
    AfterSwitch(BrainWillSwitch(), [this, view] {
        MiniGameView* played = view.Get();
        // By the end of the blend the game may have been destroyed or may no longer be the active
        // one; then it isn't started and the player stays visible.
        if (!played || _active.Get() != played) return;
        played->Play();
        if (played->hideCharacterAtPlay()) SetCharacterScale(0);
    });
    hub->Get<IASgnl::MiniGameSignals::Play>()->Dispatch(miniGame);
}

void MiniGameRunController::StopActive() {
    MiniGameView* miniGame = _active.Get();
    if (!miniGame) {
        Eng::Debug::LogError(kNoActive);
        return;
    }
    miniGame->Stop();
    const Eng::Ref<MiniGameView> view(miniGame);
    // The scale is restored whether or not this game hid the player, and before the blend, so the
    // player is in view while the camera returns.
    SetCharacterScale(1);
    virtualCameraController->SetActiveMain();
    AfterSwitch(BrainWillSwitch(), [this, view] {
        _active = nullptr;
        if (MiniGameView* completed = view.Get()) completed->Complete();
    });
    hub->Get<IASgnl::MiniGameSignals::Stop>()->Dispatch(miniGame);
}

// A camera that is already live (or one that a higher camera hides) makes the brain switch
// nothing: no switch event would ever come, so the step runs now, after the caller's signal.
void MiniGameRunController::AfterSwitch(bool switched, std::function<void()> callback) {
    if (switched) {
        ListenVCamBlendComplete(std::move(callback));
        return;
    }
    Eng::Tweens::DelayedCall(0, std::move(callback)).SetId(this).SetLink(LinkObject());
}

bool MiniGameRunController::BrainWillSwitch() const {
    const Eng::CameraBrain* brain = _brain.Get();
    // Without an enabled brain no switch event would come, so the answer is false and callers take
    // the zero-delay path.
    return brain && brain->isActiveAndEnabled() && Eng::VirtualCamera::HighestPriority() != brain->activeVirtualCamera();
}

Eng::SceneObject* MiniGameRunController::LinkObject() const {
    OrvikCore::Game::Level* current = level();
    return current ? current->sceneObject() : nullptr;
}

void MiniGameRunController::ListenVCamBlendComplete(std::function<void()> callback) {
    onCameraSwitch.Once([this, callback = std::move(callback)] {
        const Eng::CameraBlend* blend = _brain ? _brain->activeBlend() : nullptr;
        // A cut has no blend or one of zero length, so there is nothing to wait for.
        if (!blend || !(blend->duration() > 0.0f)) {
            callback();
            return;
        }
        // The brain switches before the frame's tweens, which would give the new call this
        // frame's time, spent before the blend began: it counts on top.
        const float delay = blend->duration() + Eng::Time::unscaledDeltaTime();
        // With a blend of 0.5 s and a frame of 0.02 s the delay is 0.52 s, of which this frame
        // uses up 0.02.
        Eng::Tweens::DelayedCall(delay, callback).SetId(this).SetLink(LinkObject());
    });
}

}  // namespace OrvikSDK::Modules::IdleArcade
