#include "idle_arcade/controllers/scene/RoomsOpeningController.h"

#include "game_framework/levels/Level.h"
#include "idle_arcade/saves/RoomsSaveData.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomAroundDecorValidator.h"
#include "idle_arcade/views/rooms/RoomsList.h"

namespace OrvikSDK::Modules::IdleArcade {

void RoomsOpeningController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(roomsSaveData)(rooms);
}

void RoomsOpeningController::Initialize() {
    Validate();
    // The stage is the last open room in opening order.
    Room* stage = nullptr;
    for (const Eng::Ref<Room>& room : *rooms)
        if (room && room->isActive()) stage = room.Get();
    OrvikCore::Game::Level* current = level();
    if (!stage || !current) return;
    const OrvikCore::Game::ILevelStage* old = current->currentStage();
    if (old && old->id() == stage->id()) return;
    current->SetStage(stage);
}

void RoomsOpeningController::Validate() {
    const RoomsInternalSaveData& record = *roomsSaveData->value();
    for (const Eng::Ref<Room>& room : *rooms) {
        if (!room) continue;
        const RoomDataConfig* config = room->dataConfig();
        const bool open = config && (config->activeAtStart || record.IsRoomActive(config->id));
        if (open) room->Activate(false);
        else room->sceneObject()->SetActive(false);
    }
    for (const auto& decoration : rooms->aroundDecorValidators())
        if (RoomAroundDecorValidator* d = decoration.Get()) d->Validate(record, false);
}

void RoomsOpeningController::SetRoomActive(const RoomDataConfig& roomConfig) {
    const std::shared_ptr<RoomsInternalSaveData> record = roomsSaveData->value();
    record->SetRoomActive(roomConfig.id);
    Room* room = FindRoom(roomConfig.id);
    if (room) room->Activate(true);
    for (const auto& decoration : rooms->aroundDecorValidators())
        if (RoomAroundDecorValidator* d = decoration.Get()) d->Validate(*record, true);
    OrvikCore::Game::Level* current = level();
    if (!room || !current) return;
    const OrvikCore::Game::ILevelStage* old = current->currentStage();
    if (!old || old->id() != room->id()) current->ReachedStage(room);
}

Room* RoomsOpeningController::FindRoom(const std::string& id) const {
    for (const Eng::Ref<Room>& room : *rooms)
        if (room && room->id() == id) return room.Get();
    return nullptr;
}

}  // namespace OrvikSDK::Modules::IdleArcade
