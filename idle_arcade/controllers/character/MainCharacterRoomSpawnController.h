#pragma once

#include "engine/di/Kernel.h"
#include "engine/services/SaveStore.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/saves/SaveProperty.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

#include <memory>
#include <string>

namespace OrvikSDK::Modules::IdleArcade {

class MainCharacterView;
class Room;
class RoomsOpeningController;

// Puts the main character at start into the room it was last in (its spawn spot there), and
// remembers every room it enters that saves as last room. Runs after the rooms have opened.
class MainCharacterRoomSpawnController : public OrvikCore::Game::ControllerInternal<>,
                                         public Eng::Di::IInitializable {
public:
    static constexpr int kExecutionOrder = 10000;
    static constexpr const char* kSaveKey = "MainCharacterRoomSpawnSpot";

    MainCharacterView* mainCharacter = nullptr;
    RoomsOpeningController* roomsOpeningController = nullptr;

    ~MainCharacterRoomSpawnController() override;

    void Initialize() override;
    // At the room's first active spawn spot, inside the room; nothing without a room or a spot.
    void SetToRoom(Room* room);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Room* TargetRoom() const;

    std::shared_ptr<Eng::ISaveStore>* _store = nullptr;
    std::unique_ptr<OrvikCore::Game::TheSaveProperty<std::string>> _lastSpawnSpot;
    OrvikSignals::CallbackHandle _changeRoom;
};

}  // namespace OrvikSDK::Modules::IdleArcade
