#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {
class VisitorCharacterModel;
}

namespace OrvikSDK::Modules::IdleArcade::Signals {

class VisitorEscapeSignals {
public:
    // A visitor has waited out its escape time.
    class TimesUp : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
