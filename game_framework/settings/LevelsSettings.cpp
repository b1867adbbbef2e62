/*
 * Hands the level settings to a field visitor, each under its member name.
 */
#include "game_framework/settings/LevelsSettings.h"

namespace OrvikCore::Game {

void LevelsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("storyLevelsCollection", storyLevelsCollection);
    v.Field("levelsLoop", levelsLoop);
    v.Field("enableSkip", enableSkip);
    v.Field("enableLevelProgress", enableLevelProgress);
    v.Field("enableSeasons", enableSeasons);
    v.Field("useTotalLevelNumWithSeasons", useTotalLevelNumWithSeasons);
    v.Field("resetProgressOfLoopedLevels", resetProgressOfLoopedLevels);
    v.Field("resetProgressForAppVersion", resetProgressForAppVersion);
    // The header's -1 is the common value only: with _decoupled on, value() returns _androidValue,
    // which is 0 until it is set.
    v.Field("resetProgressToLevel", resetProgressToLevel);
}

}  // namespace OrvikCore::Game
