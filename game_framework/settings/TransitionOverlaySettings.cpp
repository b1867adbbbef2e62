/*
 * Hands the manager and overlay template references to a field visitor.
 */
#include "game_framework/settings/TransitionOverlaySettings.h"

namespace OrvikCore::Game {

void TransitionOverlaySettings::Fields(Eng::FieldVisitor& v) {
    v.Field("manager", manager);
    v.Field("overlayBlueprint", overlayBlueprint);
}

}  // namespace OrvikCore::Game
