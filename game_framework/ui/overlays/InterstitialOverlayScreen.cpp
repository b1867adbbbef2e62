/*
 * Switches the cover's content object on and off separately from the cover, whose fades and
 * lifetime stay with OverlayScreen.
 */
#include "game_framework/ui/overlays/InterstitialOverlayScreen.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(InterstitialOverlayScreen);

void InterstitialOverlayScreen::Fields(Eng::FieldVisitor& v) {
    OverlayScreen::Fields(v);
    v.Field("_content", _content);
}

void InterstitialOverlayScreen::ShowContent(bool value) {
    if (_content) _content->SetActive(value);
}

}  // namespace OrvikCore::Game
