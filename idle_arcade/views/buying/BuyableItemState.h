/*
 * Lists the states of a buyable item, with fixed numbers and registered names.
 */
#pragma once

#include "engine/text/EnumNames.h"

namespace OrvikSDK::Modules::IdleArcade {

enum class BuyableItemState { Hidden = 0, Locked = 1, Open = 2, Bought = 3 };
ENG_ENUM_NAMES(BuyableItemState, Hidden, Locked, Open, Bought)

}  // namespace OrvikSDK::Modules::IdleArcade
