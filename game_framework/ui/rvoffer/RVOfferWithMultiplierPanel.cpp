/*
 * Extends the video offer with the swinging multiplier bar. Each newly selected cell reaches
 * SetMultiplier, which rewrites the two video texts and gives a tick of sound and haptics. The
 * collected amount has to be set before the bar plays, because the lower text is computed from it.
 * A click on one of the three buttons freezes the bar.
 */
#include "game_framework/ui/rvoffer/RVOfferWithMultiplierPanel.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RVOfferWithMultiplierPanel);

void RVOfferWithMultiplierPanel::Fields(Eng::FieldVisitor& v) {
    RVOfferPanel::Fields(v);
    v.Field("_multiplierBar", _multiplierBar);
}

void RVOfferWithMultiplierPanel::Inject(Eng::Di::Injector& in) {
    RVOfferPanel::Inject(in);
    in(multiplierTickUISfxPlay)(hapticService);
}

int RVOfferWithMultiplierPanel::MultipliedAmount(int collected, float x) {
    const double c = static_cast<double>(collected);
    // Only the extra is rounded: 25 at 1.5 gives an extra of 12.5, which becomes 12, for 37 in
    // total, while 27 gives 13.5, then 14, for 41.
    return collected + static_cast<int>(Eng::RoundHalfToEven(static_cast<double>(x) * c - c));
}

void RVOfferWithMultiplierPanel::Init(bool hideControls) {
    RVOfferPanel::Init(hideControls);
    RVOfferMultiplierBar* bar = _multiplierBar.Get();
    if (!bar) return;
    bar->onChange.On([this](float x) { SetMultiplier(x); });
    const Eng::Ref<RVOfferMultiplierBar> stop(bar);
    // Stopping the arrow keeps the selected cell fixed, so the multiplier read after the video is
    // the one the player tapped on.
    for (OrvikSignals::TheSignal<>* click : {&onRvClick, &onContinueClick, &onNoThanksClick})
        click->On([stop] {
            if (stop) stop->Stop();
        });
    if (hideControls) bar->transform()->SetLocalScale(Eng::Vector3::zero);
}

void RVOfferWithMultiplierPanel::SetMultiplier(float x) {
    if (Eng::Text* top = txtRVTop()) top->text = Eng::Format("x{0}", x);
    if (Eng::Text* bottom = txtRVBottom()) bottom->text = Eng::Format("{0}", MultipliedAmount(_collectedSC, x));
    if (multiplierTickUISfxPlay) multiplierTickUISfxPlay->Play();
    if (hapticService) hapticService->LightImpact();
}

Eng::Sequence RVOfferWithMultiplierPanel::AppearOfferAnimation(Eng::Sequence seq) {
    seq = Prepare(seq);
    if (RVOfferMultiplierBar* bar = _multiplierBar.Get()) {
        const Eng::Ref<RVOfferMultiplierBar> play(bar);
        // The bar starts when the sequence reaches this step, not when the sequence is built.
        seq.AppendCallback([play] {
            if (play) play->Play();
        });
        seq.Append(Eng::Tweens::Scale(bar->transform(), 1.0f, kPopDuration));
    }
    // The handle is no longer empty, so the base appends its buttons after the bar's pop.
    return RVOfferPanel::AppearOfferAnimation(seq);
}

Eng::Sequence RVOfferWithMultiplierPanel::AppearContinueAnimation(Eng::Sequence seq) {
    // The bar goes at once, even if the sequence itself plays later.
    if (_multiplierBar) _multiplierBar->sceneObject()->SetActive(false);
    return RVOfferPanel::AppearContinueAnimation(seq);
}

}  // namespace OrvikCore::Game
