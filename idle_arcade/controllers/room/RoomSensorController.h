#pragma once

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace Eng {
class Collider;
}

namespace OrvikSDK::Modules::IdleArcade {

class Room;

// Moves the characters that walk between rooms in and out of its room, by the room's inside
// sensor, and announces every entry of the main character (the room forwards it to the scene).
class RoomSensorController : public OrvikCore::Game::ControllerInternal<> {
public:
    Room* room = nullptr;

    ~RoomSensorController() override;
    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnEnter(Eng::Collider* other);
    void OnExit(Eng::Collider* other);

    OrvikSignals::CallbackHandle _enter;
    OrvikSignals::CallbackHandle _exit;
};

}  // namespace OrvikSDK::Modules::IdleArcade
