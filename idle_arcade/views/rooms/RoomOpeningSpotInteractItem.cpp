/*
 * Turns a character's interaction with a room opening spot into payment: CanInteract admits a main
 * character on a spot in the Open state, Interact starts the paying and StopInteraction ends it.
 */
#include "idle_arcade/views/rooms/RoomOpeningSpotInteractItem.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(RoomOpeningSpotInteractItem);

RoomOpeningSpot* RoomOpeningSpotInteractItem::roomOpeningSpot() {
    if (!_roomOpeningSpot) _roomOpeningSpot = GetComponent<RoomOpeningSpot>();
    return _roomOpeningSpot.Get();
}

bool RoomOpeningSpotInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    RoomOpeningSpot* spot = roomOpeningSpot();
    return spot && spot->state() == BuyableItemState::Open && interactorModel &&
           dynamic_cast<MainCharacterView*>(interactorModel->view) != nullptr;
}

void RoomOpeningSpotInteractItem::Interact(InteractorCharacterModel*) {
    if (RoomOpeningSpot* spot = roomOpeningSpot()) spot->StartPaying();
}

void RoomOpeningSpotInteractItem::StopInteraction(InteractorCharacterModel*) {
    // The spot's state isn't checked here, so the stop goes through even if the spot has left Open
    // since Interact.
    if (RoomOpeningSpot* spot = roomOpeningSpot()) spot->StopPaying();
}

}  // namespace OrvikSDK::Modules::IdleArcade
