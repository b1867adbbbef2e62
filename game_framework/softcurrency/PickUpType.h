#pragma once

#include "engine/text/EnumNames.h"

namespace OrvikCore::Game {

// What becomes of a piece a consumer picks: nothing, a pop-up that flies to the money counter,
// or a place on the consumer's carrier.
enum class PickUpType { None = 0, PopUp = 1, Carrier = 2 };
ENG_ENUM_NAMES(PickUpType, None, PopUp, Carrier)

}  // namespace OrvikCore::Game
