/*
 * Names the boosters' switch and their list of configs for the visitor.
 */
#include "game_framework/settings/BoostersSettings.h"

namespace OrvikCore::Game {

void BoostersSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("dataConfigs", dataConfigs);
}

}  // namespace OrvikCore::Game
