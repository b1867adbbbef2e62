#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {
class Room;
}

namespace OrvikSDK::Modules::IdleArcade::Signals {

class MainCharacterSignals {
public:
    // The main character entered this room (every room forwards it to the scene hub).
    class ChangeRoom : public OrvikSignals::ASignal<Room*> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
