#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class LevelItem;

// Raised by a level item that is being destroyed.
class LevelItemSignals {
public:
    class Destroy : public OrvikSignals::ASignal<LevelItem*> {};
};

}  // namespace OrvikCore::Game
