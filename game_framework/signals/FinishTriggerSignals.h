#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class IFinisher;

// Raised when a finisher reaches the finish trigger.
class FinishTriggerSignals {
public:
    class Reached : public OrvikSignals::ASignal<IFinisher*> {};
};

}  // namespace OrvikCore::Game
