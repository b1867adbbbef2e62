#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

// A user settings switch was flipped, with its new state.
class UserSettingsSignals {
public:
    class SwitchMusic : public OrvikSignals::ASignal<bool> {};
    class SwitchSounds : public OrvikSignals::ASignal<bool> {};
    class SwitchHaptic : public OrvikSignals::ASignal<bool> {};
};

}  // namespace OrvikCore::Game
