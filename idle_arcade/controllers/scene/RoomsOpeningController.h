#pragma once

#include <vector>

#include "engine/di/Kernel.h"
#include "game_framework/balance/GameBalancePropertyConfig.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikSDK::Modules::IdleArcade {

class Room;
class RoomDataConfig;
class RoomOpeningSpot;
class RoomsList;
class RoomsSaveData;

// Brings the rooms into their saved state at start and opens a room when its opening spot is
// paid; prices the spots by their place in the queue and orders the rooms the way they are
// bought; keeps the level's stage on the most advanced open room. Runs at start after the
// order-0 services.
class RoomsOpeningController : public OrvikCore::Game::ControllerInternal<>, public Eng::Di::IInitializable {
public:
    static constexpr int kExecutionOrder = 1000;

    RoomsSaveData* roomsSaveData = nullptr;
    RoomsList* rooms = nullptr;
    // Every opening spot of the scene; in queue order once started.
    std::vector<RoomOpeningSpot*> roomOpeningSpots;

    ~RoomsOpeningController() override;

    void Construct() override;
    void Initialize() override;
    // Every room and decoration as the record says, without animation.
    void Validate();
    // Saves the room as open, drops it in, updates the decorations and makes it the stage reached.
    void SetRoomActive(const RoomDataConfig& roomConfig);
    // The first room of the list with this id, or none.
    Room* FindRoom(const std::string& id) const;
    // The price of the spot at this place of the queue when it has no fixed price.
    int QueuePrice(int index) const { return _openingPriceConfig.CalculateToInt(index + 1); }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void PriceAndOrder();
    void InitSpots();
    void SetStage();

    OrvikCore::Game::GameBalancePropertyConfig _openingPriceConfig;
    std::vector<OrvikSignals::CallbackHandle> _payedWaits;
};

}  // namespace OrvikSDK::Modules::IdleArcade
