/*
 * Hands the upgrades' switch and their window id to a field visitor.
 */
#include "game_framework/settings/UpgradesSettings.h"

namespace OrvikCore::Game {

void UpgradesSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("upgradesWindowId", upgradesWindowId);
}

}  // namespace OrvikCore::Game
