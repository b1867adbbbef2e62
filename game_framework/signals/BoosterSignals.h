#pragma once

#include <string>

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

// A booster earned or spent, by its id.
class BoosterSignals {
public:
    class Earn : public OrvikSignals::ASignal<std::string> {};
    class Run : public OrvikSignals::ASignal<std::string> {};
};

}  // namespace OrvikCore::Game
