#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/core/CoreBehaviour.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

class Room;

// Knows which room its object is in.
class RoomParticipant : public OrvikCore::Game::CoreBehaviour {
public:
    // Raised with the new room (or none) whenever the room changes.
    OrvikSignals::TheSignal<Room*> onChange;

    Room* room() const { return _room.Get(); }
    // The same room again changes nothing.
    void SetRoom(Room* value);

protected:
    RoomParticipant() = default;

private:
    Eng::Ref<Room> _room;
};

// For objects that belong to one room: it takes the room of the context that injects it.
class InjectInRoomParticipant : public RoomParticipant, public Eng::Di::IInjectable {
public:
    void Construct() override;
    void Fields(Eng::FieldVisitor&) override {}

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Room* _injectedRoom = nullptr;
};

// For characters that walk between rooms: the rooms' sensors set and clear its room.
class TriggerOnRoomParticipant : public RoomParticipant {
public:
    // Clears the room only while it is still `value`, so a character that has already entered the
    // next room keeps it when it leaves the previous one.
    void ResetRoom(Room* value);
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace OrvikSDK::Modules::IdleArcade
