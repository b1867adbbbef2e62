#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikSDK::Modules::IdleArcade {

class Room;
class RoomDataConfig;
class RoomsList;
class RoomsSaveData;

// Brings the rooms into their saved state at start and opens a room when it is bought; keeps the
// level's stage on the most advanced open room. Runs at start after the order-0 services.
class RoomsOpeningController : public OrvikCore::Game::ControllerInternal<>, public Eng::Di::IInitializable {
public:
    static constexpr int kExecutionOrder = 1000;

    RoomsSaveData* roomsSaveData = nullptr;
    RoomsList* rooms = nullptr;

    void Initialize() override;
    // Every room and decoration as the record says, without animation.
    void Validate();
    // Saves the room as open, drops it in, updates the decorations and makes it the stage reached.
    void SetRoomActive(const RoomDataConfig& roomConfig);
    // The first room of the list with this id, or none.
    Room* FindRoom(const std::string& id) const;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
