/*
 * Shows progress as a disc's fill and, in the derived screen, as a percentage too. The derived
 * SetProgress calls the disc's version first, so one call updates both.
 */
#include "game_framework/ui/overlays/DiscTimerOverlayScreen.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DiscTimerOverlayScreen);
ENG_REGISTER_TYPE(DiscTextTimerOverlayScreen);

void DiscTimerOverlayScreen::Fields(Eng::FieldVisitor& v) {
    ProgressOverlayScreen::Fields(v);
    v.Field("_disc", _disc);
}

void DiscTimerOverlayScreen::SetProgress(float value) {
    if (_disc) _disc->fillAmount = value;
}

void DiscTextTimerOverlayScreen::Fields(Eng::FieldVisitor& v) {
    DiscTimerOverlayScreen::Fields(v);
    v.Field("_txtPercent", _txtPercent);
}

void DiscTextTimerOverlayScreen::SetProgress(float value) {
    DiscTimerOverlayScreen::SetProgress(value);
    // The value is not clamped here. For example, 0.125 becomes 12.5 and shows as "12%".
    if (_txtPercent) _txtPercent->text = Eng::Format("{0}%", Eng::Mathf::RoundToInt(value * 100.0f));
}

}  // namespace OrvikCore::Game
