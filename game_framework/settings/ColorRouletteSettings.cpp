/*
 * Registers the settings type and names its sector template and colour list for the visitor.
 */
#include "game_framework/settings/ColorRouletteSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ColorRouletteSettings);

void ColorRouletteSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("sectorBlueprint", sectorBlueprint);
    v.Field("colors", colors);
}

}  // namespace OrvikCore::Game
