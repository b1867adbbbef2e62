/*
 * Hands the pop-up switch and the template list to a field visitor.
 */
#include "game_framework/settings/PopUpsSettings.h"

namespace OrvikCore::Game {

void PopUpsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("blueprints", blueprints);
}

}  // namespace OrvikCore::Game
