#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {
class Room;
}

namespace OrvikSDK::Modules::IdleArcade::Signals {

class RoomSignals {
public:
    // The room is open and its drop-in has ended (on the room's hub).
    class Activate : public OrvikSignals::ASignal<Room*> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
