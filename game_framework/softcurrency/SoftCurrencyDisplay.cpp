/*
 * Shows an amount as text and keeps a scale that changes push up and Update pulls back to 1. The
 * setters only raise the scale; Update clamps it and applies it to the transform. Hiding goes
 * through a fade when the object has a canvas group.
 */
#include "game_framework/softcurrency/SoftCurrencyDisplay.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game_framework/softcurrency/SoftCurrencyPresenter.h"
#include "signals_toolkit/tools/TextFormatter.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SoftCurrencyDisplay);

namespace {
constexpr float kPulseStep = 0.1f;
constexpr float kPulseInterval = 0.1f;
// One step of 0.1 from rest fades in 0.2 s.
constexpr float kDecayPerSecond = 0.5f;
constexpr float kMaxScale = 1.25f;
}  // namespace

void SoftCurrencyDisplay::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_type", _type);
    v.Field("_imgIcon", _imgIcon);
    v.Field("_txtAmount", _txtAmount);
}

void SoftCurrencyDisplay::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(presenter);
}

void SoftCurrencyDisplay::Construct() {
    CoreView::Construct();
    if (presenter) presenter->AddDisplay(this);
    else sceneObject()->SetActive(false);
}

void SoftCurrencyDisplay::SetAmount(double value, bool animate) {
    if (value == _currAmount) return;
    SetAmount(value);
    const float now = Eng::Time::unscaledTime();
    // The time is stored only when a step is added, so a steady stream of changes cannot postpone
    // the next pulse.
    if (animate && now - _lastTimeScaleAdd > kPulseInterval) {
        _scale += kPulseStep;
        _lastTimeScaleAdd = now;
    }
}

void SoftCurrencyDisplay::SetAmount(double value) {
    _currAmount = value;
    if (Eng::Text* text = _txtAmount.Get()) text->text = Tools::TextFormatter::ToIdleFormat(value, 2, 1);
}

// This skips the interval check; from rest, 1.2 takes 0.4 s to settle.
void SoftCurrencyDisplay::PulseAnimation() { _scale += 0.2f; }

void SoftCurrencyDisplay::Update() {
    // The upper clamp acts here, so several pulses between two frames still show as 1.25 at most.
    _scale = Eng::Mathf::Clamp(_scale - kDecayPerSecond * Eng::Time::unscaledDeltaTime(), 1.0f, kMaxScale);
    transform()->SetLocalScale(Eng::Vector3(_scale, _scale, _scale));
}

void SoftCurrencyDisplay::Hide() {
    Eng::CanvasGroup* group = GetComponent<Eng::CanvasGroup>();
    if (!group) {
        sceneObject()->SetActive(false);
        return;
    }
    Eng::Ref<SoftCurrencyDisplay> self(this);
    // Drops tweens already carrying this id, so a second Hide during a fade replaces the first.
    Eng::Tweens::Kill(this);
    Eng::Tweens::Fade(group, 0.0f, 0.1f).SetId(this).SetLink(sceneObject()).OnComplete([self] {
        SoftCurrencyDisplay* display = self.Get();
        if (!display) return;
        // Deactivated before the opacity is restored, so the counter does not flash back into
        // view.
        display->sceneObject()->SetActive(false);
        if (Eng::CanvasGroup* g = display->GetComponent<Eng::CanvasGroup>()) g->alpha = 1.0f;
    });
}

}  // namespace OrvikCore::Game
