/*
 * Adds the surround sensor to the loaded fields, after those of the base character.
 */
#include "idle_arcade/views/characters/InteractorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

void InteractorCharacterView::Fields(Eng::FieldVisitor& v) {
    CharacterView::Fields(v);
    v.Field("_surroundSensor", _surroundSensor);
}

}  // namespace OrvikSDK::Modules::IdleArcade
