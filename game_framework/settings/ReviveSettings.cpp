/*
 * Hands the revive offer's switch, countdown and first level to a field visitor.
 */
#include "game_framework/settings/ReviveSettings.h"

namespace OrvikCore::Game {

void ReviveSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("countdownSec", countdownSec);
    v.Field("startFromLevel", startFromLevel);
}

}  // namespace OrvikCore::Game
