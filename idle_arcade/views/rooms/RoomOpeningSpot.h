#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/services/SaveStore.h"
#include "game_framework/saves/SaveProperty.h"
#include "idle_arcade/configs/RoomDataConfig.h"
#include "idle_arcade/views/buying/BuyableItemWithBuySpot.h"
#include "idle_arcade/views/rooms/ConditionRosProvider.h"

namespace Eng {
class VirtualCamera;
}

namespace OrvikCore::Game {
class IHapticService;
class VfxStack;
class VirtualCameraController;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

class AboveArrow;
class GraduallyPayingController;
class HingedDoor;
class RoomsInternalSaveData;

// The buy spot by the door of a closed room: locked until the room's opening condition holds,
// then paid into gradually, over as many visits and restarts as it takes, until the room opens.
// The rooms controller prices the spots and starts them in queue order.
class RoomOpeningSpot : public BuyableItemWithBuySpot<>, public Eng::Di::IInjectable {
public:
    static constexpr float kOpenDelayAfterMainCamera = 1.1f;
    static constexpr float kCameraShotDuration = 3;
    static constexpr const char* kConfettiVfx = "ConfettiSCVFX";

    OrvikCore::Game::VirtualCameraController* virtualCameraController = nullptr;
    Eng::Di::Optional<OrvikCore::Game::VfxStack> vfxStack;
    Eng::Di::Optional<OrvikCore::Game::IHapticService> hapticService;
    GraduallyPayingController* graduallyPayingController = nullptr;

    int buyPrice() const { return _buyPrice; }
    int queueOrder() const { return _queueOrder; }
    const RoomDataConfig* roomConfig() const { return _roomConfig.get(); }
    std::string roomId() const { return _roomConfig ? _roomConfig->id : std::string(); }
    bool isRoomActive() const;
    AboveArrow* aboveArrow() const { return _aboveArrow.Get(); }
    // The saved partial payment; none while the room is open.
    OrvikCore::Game::TheSaveProperty<int>* payedSaveProperty() const { return _payedSaveProperty.get(); }

    // Restores the spot from the rooms record and its own saved payment; the price is set before.
    virtual void Init(RoomsInternalSaveData& roomsSaveData);
    // Ready to be paid: at once, or with its camera shot, confetti and the arrow.
    void SetOpen(bool animate);
    void StartPaying();
    void StopPaying();
    // The spot's own camera for `duration` seconds; `onComplete` once the blend into it has ended
    // (at once when there is no camera to blend into).
    void ActivateCameraForAWhile(float duration, std::function<void()> onComplete);
    virtual void PlayAttractAnimation() = 0;

    void NoMoney() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    RoomOpeningSpot() = default;
    void Inject(Eng::Di::Injector& in) override;
    void ValidateStateInternal() override;
    void OnPayed() override;
    void OnDestroy() override;

    RoomsInternalSaveData* roomsSaveData() const { return _roomsSaveData; }
    std::shared_ptr<Eng::ISaveStore> store() const { return _store; }

private:
    void SetOpenInternal(bool animate);
    void SavePayed();
    void Spawn(const char* vfx);

    int _buyPrice = -1;
    int _queueOrder = 0;
    std::shared_ptr<RoomDataConfig> _roomConfig;
    Eng::Ref<HingedDoor> _door;
    Eng::Ref<Eng::SceneObject> _whenLockedContainer;
    Eng::Ref<Eng::VirtualCamera> _virtualCamera;

    std::shared_ptr<Eng::ISaveStore> _store;
    std::unique_ptr<OrvikCore::Game::TheSaveProperty<int>> _payedSaveProperty;
    Eng::Ref<AboveArrow> _aboveArrow;
    RoomsInternalSaveData* _roomsSaveData = nullptr;
    OrvikSignals::CallbackHandle _mainCameraWait;
    OrvikSignals::CallbackHandle _switchWait;
};

// Opened by its room's condition, the first time a change finds it met.
class ByConditionRoomOpeningSpot final : public RoomOpeningSpot {
public:
    ConditionRosProvider* conditionProvider = nullptr;

    void Init(RoomsInternalSaveData& roomsSaveData) override;
    void OnChange() { Validate(true); }
    void PlayAttractAnimation() override {}
    bool isOpening() const { return _isOpening; }

protected:
    void Inject(Eng::Di::Injector& in) override;
    void ValidateInternal(bool animate) override;
    void OnDestroy() override;

private:
    bool _isOpening = false;
    OrvikSignals::CallbackHandle _onChange;
};

}  // namespace OrvikSDK::Modules::IdleArcade
