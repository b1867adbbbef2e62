#pragma once

#include "engine/math/Vector3.h"
#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade::Signals {

class Misc {
public:
    // Every character drops what it carries.
    class DropAll : public OrvikSignals::ASignal<> {};
    // A carrier or station is full, at this position.
    class Max : public OrvikSignals::ASignal<Eng::Vector3> {};
    // Gradual paying ran out of the player's money.
    class NoMoney : public OrvikSignals::ASignal<> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
