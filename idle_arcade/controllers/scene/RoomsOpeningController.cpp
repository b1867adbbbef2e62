/*
 * Decides which rooms are open, prices the spots that open them and moves the level to the
 * matching stage. Initialize shows the rooms from the save, orders spots and rooms, connects the
 * spots to the save record and then picks the stage. From then on a spot's payment leads to
 * SetRoomActive, which records the room, opens it and reports the stage. The save record is the
 * shared state, and visibility is derived from it together with each room's activeAtStart.
 */
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/levels/Level.h"
#include "idle_arcade/saves/RoomsSaveData.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomAroundDecorValidator.h"
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"
#include "idle_arcade/views/rooms/RoomsList.h"

namespace OrvikSDK::Modules::IdleArcade {

void RoomsOpeningController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(roomsSaveData)(rooms)(roomOpeningSpots);
}

RoomsOpeningController::~RoomsOpeningController() {
    // The waits capture this, and those whose spot was never paid are still on their signals.
    for (const OrvikSignals::CallbackHandle& handle : _payedWaits)
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void RoomsOpeningController::Construct() {
    ControllerInternal::Construct();
    if (const OrvikCore::Game::UpgradePropertyDataConfig* upgrade = rooms->openingPriceUpgrade())
        _openingPriceConfig = upgrade->valueConfig;
}

void RoomsOpeningController::Initialize() {
    // The order matters: queue prices need sorted spots, Init comes after the price is set, and
    // SetStage relies on both the final room order and the rooms opened by InitSpots.
    Validate();
    PriceAndOrder();
    InitSpots();
    SetStage();
}

// Spots by queue order (equal orders as injected), each priced; the rooms follow: those without a
// spot first, then in the order their spots are bought.
void RoomsOpeningController::PriceAndOrder() {
    // Nulls go first, because the sort and the loops below dereference each spot.
    std::erase(roomOpeningSpots, nullptr);
    std::stable_sort(roomOpeningSpots.begin(), roomOpeningSpots.end(),
                     [](const RoomOpeningSpot* a, const RoomOpeningSpot* b) { return a->queueOrder() < b->queueOrder(); });
    for (std::size_t i = 0; i < roomOpeningSpots.size(); ++i) {
        RoomOpeningSpot* spot = roomOpeningSpots[i];
        // A buyPrice of -1 means the price comes from the queue position. Spots with their own
        // price still take up a position: prices -1, 50, -1 give QueuePrice(0), 50 and
        // QueuePrice(2).
        spot->SetPrice(spot->buyPrice() != -1 ? spot->buyPrice() : QueuePrice(static_cast<int>(i)));
    }
    // A room's key is the index of its spot, or -1 without one. With spots for B then A, the rooms
    // A, B, C get 1, 0, -1 and end up as C, B, A.
    auto keyOf = [this](const Eng::Ref<Room>& room) {
        const std::string id = room ? room->id() : std::string();
        for (std::size_t i = 0; i < roomOpeningSpots.size(); ++i)
            if (roomOpeningSpots[i]->roomId() == id) return static_cast<int>(i);
        return -1;
    };
    // Sorted in a copy, because the list is cleared and refilled through its own Add.
    std::vector<Eng::Ref<Room>> ordered(rooms->begin(), rooms->end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const Eng::Ref<Room>& a, const Eng::Ref<Room>& b) { return keyOf(a) < keyOf(b); });
    rooms->Clear();
    for (const Eng::Ref<Room>& room : ordered) rooms->Add(room.Get());
}

void RoomsOpeningController::InitSpots() {
    RoomsInternalSaveData& record = *roomsSaveData->value();
    for (RoomOpeningSpot* spot : roomOpeningSpots) {
        // Read before Init, which is handed the same record, so the answer is the state from
        // before this spot was set up.
        const bool wasActive = record.IsRoomActive(spot->roomId());
        spot->Init(record);
        if (spot->leftToPay() == 0) {
            // Paid in full before (the room's save may have been lost): open, without a drop-in.
            spot->SetState(BuyableItemState::Bought);
            record.SetRoomActive(spot->roomId());
            // The first Validate ran before this room was marked, so the rooms are evaluated again
            // to show it.
            Validate();
        } else if (!wasActive && spot->roomConfig()) {
            const Eng::Ref<RoomOpeningSpot> payee(spot);
            // Once, since a room is opened by a single payment. A room already active gets no
            // wait, so finishing its payment doesn't open it a second time.
            _payedWaits.push_back(spot->onPayed.Once([this, payee] {
                if (payee) SetRoomActive(*payee->roomConfig());
            }));
        }
    }
}

void RoomsOpeningController::SetStage() {
    Room* stage = nullptr;
    // No break: the last active room in the list wins, which after PriceAndOrder is the one
    // furthest along the queue.
    for (const Eng::Ref<Room>& room : *rooms)
        if (room && room->isActive()) stage = room.Get();
    OrvikCore::Game::Level* current = level();
    if (!stage || !current) return;
    const OrvikCore::Game::ILevelStage* old = current->currentStage();
    // Setting the stage that is already current is skipped; stages are compared by id, not by
    // address.
    if (old && old->id() == stage->id()) return;
    current->SetStage(stage);
}

void RoomsOpeningController::Validate() {
    const RoomsInternalSaveData& record = *roomsSaveData->value();
    for (const Eng::Ref<Room>& room : *rooms) {
        if (!room) continue;
        const RoomDataConfig* config = room->dataConfig();
        // A room without a config counts as closed. Otherwise either source is enough, so a room
        // with activeAtStart opens even when the save doesn't list it.
        const bool open = config && (config->activeAtStart || record.IsRoomActive(config->id));
        if (open) room->Activate(false);
        else room->sceneObject()->SetActive(false);
    }
    for (const auto& decoration : rooms->aroundDecorValidators())
        if (RoomAroundDecorValidator* d = decoration.Get()) d->Validate(record, false);
}

void RoomsOpeningController::SetRoomActive(const RoomDataConfig& roomConfig) {
    const std::shared_ptr<RoomsInternalSaveData> record = roomsSaveData->value();
    // Recorded before the decorations are validated, since they are given this record and must
    // find the new room in it.
    record->SetRoomActive(roomConfig.id);
    Room* room = FindRoom(roomConfig.id);
    if (room) room->Activate(true);
    for (const auto& decoration : rooms->aroundDecorValidators())
        if (RoomAroundDecorValidator* d = decoration.Get()) d->Validate(*record, true);
    OrvikCore::Game::Level* current = level();
    if (!room || !current) return;
    const OrvikCore::Game::ILevelStage* old = current->currentStage();
    // Play has moved on to a new stage here, hence ReachedStage, where the start-up path uses
    // SetStage. A room id missing from the list is still saved but changes no stage.
    if (!old || old->id() != room->id()) current->ReachedStage(room);
}

Room* RoomsOpeningController::FindRoom(const std::string& id) const {
    for (const Eng::Ref<Room>& room : *rooms)
        if (room && room->id() == id) return room.Get();
    return nullptr;
}

}  // namespace OrvikSDK::Modules::IdleArcade
