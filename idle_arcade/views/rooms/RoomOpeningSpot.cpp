/*
 * Runs the buy spot of a closed room from its saved payment to the purchase. Init restores the
 * payment, a derived class decides when to call SetOpen, and the opening goes through the camera
 * shot to the Open state and the arrow. StartPaying then takes money in steps and saves the
 * progress, until OnPayed marks the spot bought, which hides it and unlocks the door. Delayed
 * callbacks hold a Ref to the spot and test it first, since the spot may be gone by the time they
 * run.
 */
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "game_framework/controllers/scene/VfxStack.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/saves/RoomsSaveData.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/views/rooms/HingedDoor.h"
#include "idle_arcade/views/scene/AboveArrow.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikSDK::Modules::IdleArcade {

// RoomOpeningSpot itself is abstract, so the concrete kind is the one registered.
ENG_REGISTER_TYPE(ByConditionRoomOpeningSpot);

namespace {

constexpr const char* kPayedKeyPrefix = "PayedToOpen";
const Eng::Vector3 kArrowOffset{0, 2, 0};

// Accepts an empty handle and clears it afterwards, so it can be called repeatedly or before a new
// subscription.
void Off(OrvikSignals::CallbackHandle& handle) {
    if (handle && handle->IsAddedToSignal()) handle->Off();
    handle = {};
}

}  // namespace

void RoomOpeningSpot::Fields(Eng::FieldVisitor& v) {
    BuyableItemWithBuySpot::Fields(v);
    v.Field("_buyPrice", _buyPrice);
    v.Field("_queueOrder", _queueOrder);
    v.Field("_roomConfig", _roomConfig);
    v.Field("_door", _door);
    v.Field("_whenLockedContainer", _whenLockedContainer);
    v.Field("_virtualCamera", _virtualCamera);
}

void RoomOpeningSpot::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(virtualCameraController)(vfxStack)(hapticService)(graduallyPayingController)(_store);
}

void RoomOpeningSpot::OnDestroy() {
    Off(_mainCameraWait);
    Off(_switchWait);
    BuyableItemWithBuySpot::OnDestroy();
}

bool RoomOpeningSpot::isRoomActive() const { return _roomsSaveData && _roomsSaveData->IsRoomActive(roomId()); }

void RoomOpeningSpot::Init(RoomsInternalSaveData& roomsSaveData) {
    // The record is kept by pointer, so it must outlive the spot's use of it.
    _roomsSaveData = &roomsSaveData;
    // An open room gets no payment property, which turns the later payment saves into no-ops.
    if (isRoomActive()) {
        SetState(BuyableItemState::Bought);
        return;
    }
    _payedSaveProperty = std::make_unique<OrvikCore::Game::TheSaveProperty<int>>(_store, kPayedKeyPrefix + roomId(), 0);
    // With a price of 100 and 40 saved, the spot resumes with 60 left to pay.
    SetPayed(_payedSaveProperty->value());
}

void RoomOpeningSpot::SetOpen(bool animate) {
    if (!animate) {
        SetOpenInternal(false);
        return;
    }
    if (virtualCameraController->isMainActive()) {
        SetOpenInternal(true);
        return;
    }
    // Another shot is on: this one waits for the main camera, then lets it settle.
    Off(_mainCameraWait);
    const Eng::Ref<RoomOpeningSpot> self(this);
    _mainCameraWait = virtualCameraController->onMainCameraActive.Once([self] {
        if (!self) return;
        // The spot may also disappear during this 1.1 s delay, so the reference is tested again
        // inside.
        Eng::Tweens::DelayedCall(kOpenDelayAfterMainCamera,
                                 [self] {
                                     if (self) self->SetOpenInternal(true);
                                 })
            .SetId(self.Get())
            .SetLink(self->sceneObject());
    });
}

void RoomOpeningSpot::SetOpenInternal(bool animate) {
    if (state() == BuyableItemState::Bought) return;
    // The arrow is created at the first opening and reused; without a valid blueprint the spot
    // opens without one.
    if (!_aboveArrow) {
        const Eng::AssetRef& blueprint = IdleArcadeSettings::def().aboveArrow;
        if (Eng::SceneObject* prefab = blueprint.IsValid() ? Eng::Assets::LoadTemplate(blueprint.key()) : nullptr)
            if (Eng::SceneObject* made = Eng::Instantiate(prefab, transform()))
                _aboveArrow = made->GetComponent<AboveArrow>();
    }
    if (AboveArrow* arrow = _aboveArrow.Get()) {
        // Hidden while its target and offset are set, and shown again once the state is Open.
        arrow->Hide();
        if (OrvikCore::Game::FollowTarget* follow = arrow->follow()) {
            follow->target = transform();
            follow->offset = kArrowOffset;
            follow->Validate();
        }
    }
    if (!animate) {
        SetState(BuyableItemState::Open);
        if (AboveArrow* arrow = _aboveArrow.Get()) arrow->Show();
        return;
    }
    const Eng::Ref<RoomOpeningSpot> self(this);
    ActivateCameraForAWhile(kCameraShotDuration, [self] {
        RoomOpeningSpot* spot = self.Get();
        // The purchase may have been completed during the blend; setting Open then would undo
        // Bought.
        if (!spot || spot->state() == BuyableItemState::Bought) return;
        spot->SetState(BuyableItemState::Open);
        spot->Spawn(kConfettiVfx);
        if (spot->hapticService) spot->hapticService->Success();
        if (AboveArrow* arrow = spot->_aboveArrow.Get()) arrow->Show();
    });
}

void RoomOpeningSpot::ActivateCameraForAWhile(float duration, std::function<void()> onComplete) {
    Eng::VirtualCamera* camera = _virtualCamera.Get();
    // No shot to blend into (no camera, it is live already, or no brain to report the blend): the
    // spot opens now rather than waiting for a switch that never comes.
    if (!camera || camera == virtualCameraController->activeVirtualCamera() ||
        !virtualCameraController->virtualCameraBrain) {
        if (onComplete) onComplete();
        return;
    }
    // Drops an earlier wait, so a repeated call does not leave two completions pending.
    Off(_switchWait);
    // Subscribed before the camera is activated, so a switch reported during that call is not
    // missed.
    _switchWait = virtualCameraController->onCameraSwitchComplete.Once([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    virtualCameraController->SetActive(camera, duration, 0);
}

void RoomOpeningSpot::ValidateStateInternal() {
    BuyableItemWithBuySpot::ValidateStateInternal();
    const bool bought = state() == BuyableItemState::Bought;
    // Bought switches the object off and the other visible states switch it on; Hidden is left as
    // the base class set it.
    if (state() != BuyableItemState::Hidden) sceneObject()->SetActive(!bought);
    if (Eng::SceneObject* container = _whenLockedContainer.Get()) container->SetActive(buySpot() && buySpot()->locked());
    // The door stays locked in every state but Bought.
    if (HingedDoor* door = _door.Get()) door->SetLocked(!bought);
}

void RoomOpeningSpot::StartPaying() {
    if (leftToPay() <= 0) return;
    const Eng::Ref<RoomOpeningSpot> self(this);
    graduallyPayingController->Run(
        [self](int step) {
            RoomOpeningSpot* spot = self.Get();
            // Payment steps can arrive after the spot has been destroyed.
            if (!spot) return;
            // With 100 to pay and 40 paid, a step of 10 leaves 50, so 50 is saved. A step that
            // leaves nothing skips the save below.
            spot->Pay(step);
            // Each step with the money it took; the last one is saved as the whole price.
            if (spot->leftToPay() > 0) spot->SavePayed();
        },
        leftToPay(), transform(),
        [self] {
            if (self) self->NoMoney();
        });
}

void RoomOpeningSpot::StopPaying() {
    graduallyPayingController->Stop();
    // Keeps what was paid so far when the payer leaves before the end.
    SavePayed();
}

void RoomOpeningSpot::NoMoney() {
    BuyableItemWithBuySpot::NoMoney();
    SavePayed();
}

void RoomOpeningSpot::OnPayed() {
    BuyableItemWithBuySpot::OnPayed();
    // Saving the full price means that a later Init finds nothing left to pay, even if the record
    // does not list the room yet.
    if (_payedSaveProperty) _payedSaveProperty->value(price());
    SetState(BuyableItemState::Bought);
    Spawn(kConfettiVfx);
}

void RoomOpeningSpot::SavePayed() {
    if (_payedSaveProperty) _payedSaveProperty->value(payed());
}

void RoomOpeningSpot::Spawn(const char* vfx) {
    if (vfxStack) vfxStack->Spawn(vfx, transform()->position());
}

void ByConditionRoomOpeningSpot::Inject(Eng::Di::Injector& in) {
    RoomOpeningSpot::Inject(in);
    in(conditionProvider);
}

void ByConditionRoomOpeningSpot::OnDestroy() {
    // The change callback captures this, so it is removed before the base class is torn down.
    Off(_onChange);
    RoomOpeningSpot::OnDestroy();
}

void ByConditionRoomOpeningSpot::Init(RoomsInternalSaveData& roomsSaveData) {
    RoomOpeningSpot::Init(roomsSaveData);
    // An open or fully paid room needs no condition, and the provider is neither asked nor
    // listened to.
    if (isRoomActive() || leftToPay() == 0) return;
    if (conditionProvider->IsConditionMet()) {
        SetState(BuyableItemState::Open);
    } else {
        SetState(BuyableItemState::Locked);
        // Listening is needed just in the locked case; a condition already met opens the spot here
        // without a camera shot.
        _onChange = conditionProvider->onChange.On([this] { OnChange(); });
    }
    Validate(false);
}

void ByConditionRoomOpeningSpot::ValidateInternal(bool animate) {
    // After the first time the condition is met, further changes are ignored, so a condition that
    // lapses does not lock the spot again.
    if (_isOpening || !conditionProvider->IsConditionMet()) return;
    // Set before SetOpen, so a validation arriving during the camera wait or the shot cannot start
    // a second opening.
    _isOpening = true;
    SetOpen(animate);
}

}  // namespace OrvikSDK::Modules::IdleArcade
