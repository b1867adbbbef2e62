/*
 * Names the tuner's switch, fail reduction and rank table for the visitor; each table row names
 * its own rank and bias.
 */
#include "game_framework/settings/GameComplexityTunerSettings.h"

namespace OrvikCore::Game {

void GameComplexityTunerSettings::RankToBias::Fields(Eng::FieldVisitor& v) {
    v.Field("rank", rank);
    v.Field("maxBias", maxBias);
}

void GameComplexityTunerSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("levelFailReduction", levelFailReduction);
    v.Field("rankToBias", rankToBias);
}

}  // namespace OrvikCore::Game
