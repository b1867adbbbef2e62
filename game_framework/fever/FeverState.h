/*
 * Names the meter's three phases and defines the signal type that carries a phase to listeners.
 */
#pragma once

#include "engine/text/EnumNames.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

enum class FeverState { Stop = 0, Gain = 1, Fever = 2 };
ENG_ENUM_NAMES(FeverState, Stop, Gain, Fever)

class FeverStateSignal : public OrvikSignals::ASignal<FeverState> {};

}  // namespace OrvikCore::Game
