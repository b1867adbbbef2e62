#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {
class VisitorCharacterModel;
}

namespace OrvikSDK::Modules::IdleArcade::Signals {

class VisitorStackingSignals {
public:
    // A visitor starts its flight to a shoulder.
    class Start : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    // Its flight has ended.
    class Complete : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
