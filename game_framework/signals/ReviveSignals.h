#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

// A revive granted or declined.
class ReviveSignals {
public:
    class Apply : public OrvikSignals::ASignal<> {};
    class Cancel : public OrvikSignals::ASignal<> {};
};

}  // namespace OrvikCore::Game
