/*
 * Passes a progress value on to the HUD slider without clamping it here; with no slider set, the
 * call does nothing.
 */
#include "game_framework/views/hud/LevelProgressDisplay.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelProgressDisplay);

void LevelProgressDisplay::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_slider", _slider);
}

void LevelProgressDisplay::SetProgress(float value) {
    if (Eng::Slider* slider = _slider.Get()) slider->SetValue(value);
}

}  // namespace OrvikCore::Game
