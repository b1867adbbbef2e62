/*
 * Passes progress to a disc's fill and the label to a text, each on its own. Either reference may
 * be unset, and its setter then does nothing.
 */
#include "game_framework/ui/overlays/DiscLabelTimerOverlayScreen.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DiscLabelTimerOverlayScreen);

void DiscLabelTimerOverlayScreen::Fields(Eng::FieldVisitor& v) {
    LabelProgressOverlayScreen::Fields(v);
    v.Field("_disc", _disc);
    v.Field("_txtLabel", _txtLabel);
}

void DiscLabelTimerOverlayScreen::SetProgress(float value) {
    if (_disc) _disc->fillAmount = value;
}

void DiscLabelTimerOverlayScreen::SetLabel(const std::string& value) {
    if (_txtLabel) _txtLabel->text = value;
}

}  // namespace OrvikCore::Game
