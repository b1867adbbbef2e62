/*
 * Plays one scale pulse on the element's own transform at each OnUpgrade call, shaped by three
 * values exposed as data fields.
 */
#include "game_framework/upgrades/elements/PulseScaleOnUpgradeElementUpv.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "signals_toolkit/animations/PulseAnimations.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PulseScaleOnUpgradeElementUpv);

void PulseScaleOnUpgradeElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_fromScale", _fromScale);
    v.Field("_toScale", _toScale);
    v.Field("_duration", _duration);
}

void PulseScaleOnUpgradeElementUpv::OnUpgrade() {
    // SetUpdate(true) runs the tween on unscaled time; on game time it would stand still during
    // the pause.
    Tools::PulseAnimations::PulseScaleDefault(transform(), _fromScale, _toScale, _duration).SetUpdate(true);
}

}  // namespace OrvikCore::Game
