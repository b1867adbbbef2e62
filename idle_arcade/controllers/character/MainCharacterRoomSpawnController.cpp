/*
 * Places the main character in a room at start and keeps the id of the last saveable room it
 * entered. Initialize makes the save property, subscribes to room changes and then moves the
 * character to the room TargetRoom picks.
 */
#include "idle_arcade/controllers/character/MainCharacterRoomSpawnController.h"

#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/MainCharacterRoomSpawnSpot.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomParticipant.h"
#include "idle_arcade/views/rooms/RoomsList.h"

namespace OrvikSDK::Modules::IdleArcade {

void MainCharacterRoomSpawnController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(mainCharacter)(roomsOpeningController)(_store);
}

MainCharacterRoomSpawnController::~MainCharacterRoomSpawnController() {
    if (_changeRoom && _changeRoom->IsAddedToSignal()) _changeRoom->Off();
}

void MainCharacterRoomSpawnController::Initialize() {
    // Must come first: the callback below writes through this property and TargetRoom reads it.
    _lastSpawnSpot = std::make_unique<OrvikCore::Game::TheSaveProperty<std::string>>(*_store, kSaveKey, std::string());
    _changeRoom = hub->Get<IASgnl::MainCharacterSignals::ChangeRoom>()->On([this](Room* room) {
        // A null room, or one that does not save, leaves the earlier id in place.
        if (room && room->saveAsLastRoom()) _lastSpawnSpot->value(room->id());
    });
    SetToRoom(TargetRoom());
}

Room* MainCharacterRoomSpawnController::TargetRoom() const {
    const std::string& saved = _lastSpawnSpot->value();
    RoomsList& rooms = *roomsOpeningController->rooms;
    if (saved.empty()) return rooms.Count() > 0 ? rooms[0] : nullptr;
    Room* room = roomsOpeningController->FindRoom(saved);
    // A saved room that is missing or inactive gives null, not the first room, and SetToRoom then
    // leaves the character where it stands.
    return room && room->isActive() ? room : nullptr;
}

void MainCharacterRoomSpawnController::SetToRoom(Room* room) {
    if (!room) return;
    const auto* spot = room->GetComponentInChildren<MainCharacterRoomSpawnSpot>();
    if (!spot) return;
    // The spot is checked before this, so a room without one changes neither the participant nor
    // the position. A character without a participant is still moved.
    if (auto* participant = mainCharacter->GetComponent<TriggerOnRoomParticipant>()) participant->SetRoom(room);
    mainCharacter->transform()->SetPosition(spot->transform()->position());
}

}  // namespace OrvikSDK::Modules::IdleArcade
