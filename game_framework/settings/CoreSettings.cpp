/*
 * Names the single start-up switch for the visitor.
 */
#include "game_framework/settings/CoreSettings.h"

namespace OrvikCore::Game {

void CoreSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("initializeOnLoadPreProjectContext", initializeOnLoadPreProjectContext);
}

}  // namespace OrvikCore::Game
