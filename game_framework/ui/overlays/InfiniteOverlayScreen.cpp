/*
 * Adds a label text to the cover's fields and writes to it on request; with no text set, SetLabel
 * does nothing.
 */
#include "game_framework/ui/overlays/InfiniteOverlayScreen.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(InfiniteOverlayScreen);

void InfiniteOverlayScreen::Fields(Eng::FieldVisitor& v) {
    OverlayScreen::Fields(v);
    v.Field("_txtLabel", _txtLabel);
}

void InfiniteOverlayScreen::SetLabel(const std::string& value) {
    if (_txtLabel) _txtLabel->text = value;
}

}  // namespace OrvikCore::Game
