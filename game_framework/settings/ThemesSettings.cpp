/*
 * Hands the theme switch, the level step and the list of shared themes to a field visitor.
 */
#include "game_framework/settings/ThemesSettings.h"

namespace OrvikCore::Game {

void ThemesSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("useThemes", useThemes);
    v.Field("levelThemesStep", levelThemesStep);
    v.Field("themes", themes);
}

}  // namespace OrvikCore::Game
