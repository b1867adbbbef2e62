/*
 * Keeps an object's current room and announces changes; one kind of participant gets its room by
 * injection, the other by calls from outside.
 */
#include "idle_arcade/views/rooms/RoomParticipant.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "idle_arcade/views/rooms/Room.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(InjectInRoomParticipant);
ENG_REGISTER_TYPE(TriggerOnRoomParticipant);

void RoomParticipant::SetRoom(Room* value) {
    if (_room.Get() == value) return;
    // Stored before the dispatch, so a listener that reads room() already sees the new value.
    _room = value;
    onChange.Dispatch(value);
}

void InjectInRoomParticipant::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(_injectedRoom);
}

void InjectInRoomParticipant::Construct() { SetRoom(_injectedRoom); }

void TriggerOnRoomParticipant::ResetRoom(Room* value) {
    if (room() == value) SetRoom(nullptr);
}

}  // namespace OrvikSDK::Modules::IdleArcade
