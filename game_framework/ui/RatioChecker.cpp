/*
 * Picks a label text for mobile or desktop once at start, then compares the screen's width and
 * height each frame to switch an overlay on or off. The required orientation comes from _portrait.
 */
#include "game_framework/ui/RatioChecker.h"

#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "signals_toolkit/utils/UrlUtils.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RatioChecker);

void RatioChecker::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_overlay", _overlay);
    v.Field("_portrait", _portrait);
    v.Field("_textForMobile", _textForMobile);
    v.Field("_textForDesktop", _textForDesktop);
    v.Field("_txtLabel", _txtLabel);
    v.Field("_enableForDesktop", _enableForDesktop);
    v.Field("_width", _width);
    v.Field("_height", _height);
}

void RatioChecker::Start() {
    Eng::Text* label = _txtLabel.Get();
    if (Tools::OCWebGLHelper::IsMobileBrowser()) {
        if (label) label->text = _textForMobile;
        // On mobile the object's active state is left as it was; _enableForDesktop applies to
        // desktop alone.
        return;
    }
    if (label) label->text = _textForDesktop;
    sceneObject()->SetActive(_enableForDesktop);
}

void RatioChecker::Update() {
    const int w = Eng::Screen::width(), h = Eng::Screen::height();
    if (w == _width && h == _height) return;
    Eng::SceneObject* overlay = _overlay.Get();
    if (!overlay) return;
    // With _portrait set, 1920 by 1080 shows the overlay and 1080 by 1920 hides it. A square
    // screen hides it in both modes.
    overlay->SetActive(_portrait ? w > h : h > w);
}

}  // namespace OrvikCore::Game
