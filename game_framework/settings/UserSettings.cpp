/*
 * Hands the four availability switches to a field visitor, in the same order as AnyAvailable tests
 * them.
 */
#include "game_framework/settings/UserSettings.h"

namespace OrvikCore::Game {

void UserSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("availableMusic", availableMusic);
    v.Field("availableSounds", availableSounds);
    v.Field("availableHaptic", availableHaptic);
    v.Field("availableGameInfo", availableGameInfo);
}

}  // namespace OrvikCore::Game
