/*
 * Slides its object between two z offsets by the screen's shape, starting from _originalPosition
 * each time, so repeated refits do not add up.
 */
#include "game_framework/cameras/CameraFitterZByScreenRatio.h"

#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CameraFitterZByScreenRatio);

void CameraFitterZByScreenRatio::Fields(Eng::FieldVisitor& v) {
    CameraFitter::Fields(v);
    v.Field("_originalPosition", _originalPosition);
    v.Field("_lowerRatio", _lowerRatio);
    v.Field("_upperRatio", _upperRatio);
    v.Field("_lowerOffsetZ", _lowerOffsetZ);
    v.Field("_upperOffsetZ", _upperOffsetZ);
}

void CameraFitterZByScreenRatio::UpdateInternal() {
    // The casts come before the division: 1080 / 1920 in integers would be 0, not 0.5625.
    const float ratio = static_cast<float>(Eng::Screen::width()) / static_cast<float>(Eng::Screen::height());
    // With ratios 0.5 and 1.0 and offsets -4 and 0, a ratio of 0.75 gives z = -2.
    const float z = Tools::NumberExtensions::ClampedRemap(ratio, _lowerRatio, _upperRatio, _lowerOffsetZ, _upperOffsetZ);
    transform()->SetLocalPosition({_originalPosition.x, _originalPosition.y, _originalPosition.z + z});
}

}  // namespace OrvikCore::Game
