#pragma once

#include "engine/text/EnumNames.h"

namespace OrvikCore::Game {

// How a balance curve grows per level. Named, so that an asset holding any other value is refused
// when it loads rather than at the first level that would use it.
enum class GameBalanceFormula { Exponent = 0, Plus = 1, Minus = 2, PercentPlus = 3, PercentMinus = 4 };
ENG_ENUM_NAMES(GameBalanceFormula, Exponent, Plus, Minus, PercentPlus, PercentMinus)

}  // namespace OrvikCore::Game
