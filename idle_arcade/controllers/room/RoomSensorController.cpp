/*
 * Translates trigger contacts on the room's inside sensor into calls on the participant that
 * touched it. Construct hooks the enter and exit signals of the sensor's object; both handlers
 * look for a participant from the collider upwards and ignore contacts without one. Entry assigns
 * the room and, for the main character, also sends a hub signal; exit only resets.
 */
#include "idle_arcade/controllers/room/RoomSensorController.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomParticipant.h"
#include "signals_toolkit/physics/ContactSignals.h"

namespace OrvikSDK::Modules::IdleArcade {

using OrvikCore::Tools::Physics::ContactSignals;

namespace {

// On the collider's object or above it, so a body collider on a child counts for its character.
TriggerOnRoomParticipant* ParticipantOf(Eng::Collider* collider) {
    return collider ? collider->sceneObject()->GetComponentInParent<TriggerOnRoomParticipant>() : nullptr;
}

}  // namespace

void RoomSensorController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(room);
}

RoomSensorController::~RoomSensorController() {
    // Both handles stay empty when Construct found no sensor, so they are tested before use.
    for (const OrvikSignals::CallbackHandle& handle : {_enter, _exit})
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void RoomSensorController::Construct() {
    ControllerInternal::Construct();
    Eng::Collider* sensor = room->insideSensor();
    // Without a sensor the room is only logged: nothing is subscribed, and no character is moved
    // in or out by this controller.
    if (!sensor) {
        Eng::Debug::LogError("The room has no inside sensor: " + room->name());
        return;
    }
    Eng::SceneObject& object = *sensor->sceneObject();
    _enter = ContactSignals::AddTriggerEnterSignal(object).On(
        [this](const ContactSignals::Contact& contact) { OnEnter(contact.other); });
    _exit = ContactSignals::AddTriggerExitSignal(object).On(
        [this](const ContactSignals::Contact& contact) { OnExit(contact.other); });
}

void RoomSensorController::OnEnter(Eng::Collider* other) {
    TriggerOnRoomParticipant* participant = ParticipantOf(other);
    if (!participant) return;
    // Assigned before the hub signal goes out, so that its listeners run after the participant has
    // been told its new room.
    participant->SetRoom(room);
    // Every entry counts, also into the room the character is already in.
    if (participant->GetComponent<MainCharacterView>())
        hub->Get<IASgnl::MainCharacterSignals::ChangeRoom>()->Dispatch(room);
}

void RoomSensorController::OnExit(Eng::Collider* other) {
    // Where sensors overlap, a character can enter room B before it leaves A, so the exit from A
    // comes after SetRoom for B. Passing the room tells the participant which one was left.
    if (TriggerOnRoomParticipant* participant = ParticipantOf(other)) participant->ResetRoom(room);
}

}  // namespace OrvikSDK::Modules::IdleArcade
