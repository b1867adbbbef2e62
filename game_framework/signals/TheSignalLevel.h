#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class Level;

// A signal carrying a level: the base of the level signals, and the level manager's announcement
// of the level it runs.
class TheSignalLevel : public OrvikSignals::ASignal<Level*> {};

}  // namespace OrvikCore::Game
