/*
 * Maps the screen's aspect ratio to a canvas scaler's width-or-height match. The ratio is
 * recomputed from the current screen size on each validation, so no earlier size is kept. Without
 * a scaler in ScaleWithScreenSize mode it logs a warning and changes nothing.
 */
#include "game_framework/ui/CanvasScalerAdaptByScreenRatio.h"

#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "signals_toolkit/tools/NumberExtensions.h"

#include <algorithm>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CanvasScalerAdaptByScreenRatio);

void CanvasScalerAdaptByScreenRatio::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_lowerRatio", _lowerRatio);
    v.Field("_upperRatio", _upperRatio);
    v.Field("_lowerRemap", _lowerRemap);
    v.Field("_upperRemap", _upperRemap);
}

void CanvasScalerAdaptByScreenRatio::ValidateInternal(bool) {
    auto* scaler = GetComponent<Eng::CanvasScaler>();
    if (!scaler || scaler->uiScaleMode() != Eng::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
        Eng::Debug::LogWarning(kNotScaleWithScreenSize);
        return;
    }
    // The casts keep the fraction that whole-number division would drop.
    const float ratio = static_cast<float>(Eng::Screen::width()) / static_cast<float>(Eng::Screen::height());
    // With the defaults, a 1000 by 1200 screen has ratio 0.833, halfway between 2/3 and 1, which
    // gives 0.5.
    const float m = Tools::NumberExtensions::ClampedRemap(ratio, _lowerRatio.x / _lowerRatio.y, _upperRatio.x / _upperRatio.y,
                                                          _lowerRemap, _upperRemap);
    // std::clamp needs its low bound first, so min and max keep the call valid when _lowerRemap is
    // the larger.
    scaler->SetMatchWidthOrHeight(std::clamp(m, std::min(_lowerRemap, _upperRemap), std::max(_lowerRemap, _upperRemap)));
}

}  // namespace OrvikCore::Game
