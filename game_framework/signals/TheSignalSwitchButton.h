#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class SwitchButton;

// A switch button's change, with the switch.
class TheSignalSwitchButton : public OrvikSignals::ASignal<SwitchButton*> {};

}  // namespace OrvikCore::Game
