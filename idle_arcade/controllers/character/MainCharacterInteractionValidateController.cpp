/*
 * Filters a list of interaction items in place by comparing each item's room with the main
 * character's. Construct looks up the character's participant once, after injection, while the
 * rooms themselves are read on every ValidateItems call, so a room change counts from the next
 * call.
 */
#include "idle_arcade/controllers/character/MainCharacterInteractionValidateController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/interact/InteractItem.h"
#include "idle_arcade/views/rooms/RoomParticipant.h"

namespace OrvikSDK::Modules::IdleArcade {

void MainCharacterInteractionValidateController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(mainCharacter);
}

void MainCharacterInteractionValidateController::Construct() {
    ControllerInternal::Construct();
    _mainCharacterRoomParticipant = mainCharacter->GetComponent<RoomParticipant>();
    if (!_mainCharacterRoomParticipant) Eng::Debug::LogError("Main Character's RoomParticipant can't be null.");
}

void MainCharacterInteractionValidateController::ValidateItems(std::vector<InteractItem*>& interactionItems) {
    const RoomParticipant* own = _mainCharacterRoomParticipant.Get();
    // Without its own participant the player is in no room.
    Room* ownRoom = own ? own->room() : nullptr;
    std::erase_if(interactionItems, [ownRoom](InteractItem* item) {
        const RoomParticipant* participant = item->GetComponent<RoomParticipant>();
        // An item without a participant stays. Rooms are compared as pointers, so an item whose
        // participant has no room stays only while the player has none either.
        return participant && participant->room() != ownRoom;
    });
}

}  // namespace OrvikSDK::Modules::IdleArcade
