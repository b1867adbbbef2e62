/*
 * Holds two components that react to the screen's shape. One turns the aspect ratio into the
 * canvas scaler's match value; the other sets a platform label at start and then toggles an
 * overlay by orientation. They share no state, and both read the screen size afresh each time they
 * run.
 */
#include "game_framework/ui/ScreenAdapters.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "signals_toolkit/tools/NumberExtensions.h"
#include "signals_toolkit/utils/UrlUtils.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CanvasScalerAdaptByScreenRatio);
ENG_REGISTER_TYPE(RatioChecker);

void CanvasScalerAdaptByScreenRatio::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_lowerRatio", _lowerRatio);
    v.Field("_upperRatio", _upperRatio);
    v.Field("_lowerRemap", _lowerRemap);
    v.Field("_upperRemap", _upperRemap);
}

void CanvasScalerAdaptByScreenRatio::ValidateInternal(bool) {
    auto* scaler = GetComponent<Eng::CanvasScaler>();
    // The match value is written only for a scaler in ScaleWithScreenSize mode. The null test
    // comes first so that the mode is never read from a missing scaler.
    if (!scaler || scaler->uiScaleMode != Eng::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
        Eng::Debug::LogWarning(kNotScaleWithScreenSize);
        return;
    }
    const float ratio = static_cast<float>(Eng::Screen::width()) / static_cast<float>(Eng::Screen::height());
    // Each Vector2 holds width in x and height in y, so y must not be 0. With the defaults, a 900
    // by 1000 screen (0.9) lies 70% of the way from 2/3 to 1 and gives 0.6.
    const float m = Tools::NumberExtensions::ClampedRemap(ratio, _lowerRatio.x / _lowerRatio.y, _upperRatio.x / _upperRatio.y,
                                                          _lowerRemap, _upperRemap);
    // The bounds are sorted because a designer may set _lowerRemap above _upperRemap to reverse
    // the mapping.
    scaler->matchWidthOrHeight = std::clamp(m, std::min(_lowerRemap, _upperRemap), std::max(_lowerRemap, _upperRemap));
}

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
    // Mobile browsers return early, so the object is switched by _enableForDesktop only elsewhere.
    if (Tools::OCWebGLHelper::IsMobileBrowser()) {
        if (label) label->text = _textForMobile;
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
    // Both comparisons are strict, so equal width and height count as the right way round.
    overlay->SetActive(_portrait ? w > h : h > w);
}

}  // namespace OrvikCore::Game
