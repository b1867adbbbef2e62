/*
 * Names the bonus level settings for the visitor, among them the level collection, which is held
 * by shared pointer.
 */
#include "game_framework/settings/BonusLevelsSettings.h"

namespace OrvikCore::Game {

void BonusLevelsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("startFrom", startFrom);
    v.Field("interval", interval);
    v.Field("collection", collection);
    v.Field("playThroughRV", playThroughRV);
}

}  // namespace OrvikCore::Game
