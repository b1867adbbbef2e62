/*
 * Declares three signal types that each carry a MiniGameView pointer; the view is just
 * forward-declared, so a listener that uses it must include its header.
 */
#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {
class MiniGameView;
}

namespace OrvikSDK::Modules::IdleArcade::Signals {

class MiniGameSignals {
public:
    class Interact : public OrvikSignals::ASignal<MiniGameView*> {};
    class Play : public OrvikSignals::ASignal<MiniGameView*> {};
    class Stop : public OrvikSignals::ASignal<MiniGameView*> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
