#pragma once

#include "engine/text/EnumNames.h"

namespace OrvikCore::Game {

// How skilled the difficulty tuner thinks the player is.
enum class UserRank { None = 0, Newbie = 1, Trainee = 2, Virtuoso = 3, Expert = 4, Hacker = 5 };
ENG_ENUM_NAMES(UserRank, None, Newbie, Trainee, Virtuoso, Expert, Hacker)

}  // namespace OrvikCore::Game
