/*
 * Connects three offer buttons to signals and builds the sequences that bring them in. Init wires
 * the buttons and may hide them at zero scale; the appearance methods then switch buttons on and
 * append their pops to a sequence that Prepare has set to real time. SwitchToContinueAnimation
 * replaces the offer with the continue button once the video choice is over.
 */
#include "game_framework/ui/rvoffer/RVOfferPanel.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/saves/LevelNumSaveProperty.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RVOfferPanel);

void RVOfferPanel::Fields(Eng::FieldVisitor& v) {
    Eng::Behaviour::Fields(v);
    v.Field("_txtRVTop", _txtRVTop);
    v.Field("_txtRVBottom", _txtRVBottom);
    v.Field("_txtContinue", _txtContinue);
    v.Field("_txtNoThanks", _txtNoThanks);
    v.Field("_btnRV", _btnRV);
    v.Field("_btnContinue", _btnContinue);
    v.Field("_btnNoThanks", _btnNoThanks);
    v.Field("_disableNoThanksDelayAfterLevel", _disableNoThanksDelayAfterLevel);
}

void RVOfferPanel::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(levelManager)(buttonUiClickSfxPlayer);
}

void RVOfferPanel::Init(bool hideControls) {
    // This overwrites the delay, so an owner that wants its own value must set it after Init and
    // before an appearance is built.
    _delayForNoThanksButtonAppear = GameCoreSettings::def().ads.delayForNoThanksButtonAppear.value();
    // The panel dies with its dialog, and the buttons with the panel: the listeners go with them.
    auto wire = [this](Eng::Button* button, OrvikSignals::TheSignal<>& signal) {
        if (!button) return;
        // Each call to Init would add another listener, and one tap would then dispatch the signal
        // several times.
        button->onClick.AddListener([this, &signal] {
            signal.Dispatch();
            if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
        });
    };
    wire(_btnRV.Get(), onRvClick);
    wire(_btnContinue.Get(), onContinueClick);
    wire(_btnNoThanks.Get(), onNoThanksClick);
    onRvClick.On([this] { SetInteractableRVButton(false); });
    if (!hideControls) return;
    for (Eng::Button* button : {_btnRV.Get(), _btnContinue.Get(), _btnNoThanks.Get()}) {
        if (!button) continue;
        button->sceneObject()->SetActive(false);
        // AppendPop scales up from the current size, so zero here is what makes the pop visible.
        // It also keeps a button unseen after an appearance switches it on but before its turn
        // comes.
        button->transform()->SetLocalScale(Eng::Vector3::zero);
    }
}

void RVOfferPanel::SetInteractableRVButton(bool value) {
    if (_btnRV) _btnRV->SetInteractable(value);
}

void RVOfferPanel::SetActive(Eng::Button* button, bool value) {
    if (button) button->sceneObject()->SetActive(value);
}

Eng::Sequence RVOfferPanel::Prepare(Eng::Sequence seq) {
    if (!seq) seq = Eng::Tweens::NewSequence();
    // This affects the whole sequence, including steps the caller had appended before handing it
    // over.
    seq.SetUpdate(true);
    return seq;
}

void RVOfferPanel::AppendPop(Eng::Sequence& seq, Eng::Button* button, bool pulse) {
    if (!button) return;
    Eng::Tween pop = Eng::Tweens::Scale(button->transform(), 1.0f, kPopDuration);
    if (pulse) {
        const Eng::Ref<Eng::Button> target(button);
        // The endless pulse starts on its own when the pop completes. As a step of the sequence it
        // would never end, and the no-thanks button after it would never come.
        pop.OnComplete([target] {
            if (!target) return;
            // Game time, unlike the pop: it is the button's idle look.
            Eng::Tweens::Scale(target->transform(), kPulseScale, kPulseDuration)
                .SetEase(Eng::Ease::Linear)
                .SetLoops(-1, Eng::LoopType::Yoyo)
                .SetLink(target->sceneObject());
        });
    }
    seq.Append(pop);
}

void RVOfferPanel::AppendNoThanksDelay(Eng::Sequence& seq) const {
    const int savedLevel =
        levelManager && levelManager->levelNumSaveProperty() ? levelManager->levelNumSaveProperty()->value() : 0;
    // The saved number plus one is compared with the limit. With a limit of 5, a saved 4 still
    // gets the delay and a saved 5 does not. A missing level manager counts as 0, which keeps the
    // delay.
    if (_disableNoThanksDelayAfterLevel <= 0 || savedLevel + 1 <= _disableNoThanksDelayAfterLevel)
        seq.AppendInterval(_delayForNoThanksButtonAppear);
}

Eng::Sequence RVOfferPanel::AppearAllAnimation(Eng::Sequence seq) {
    seq = Prepare(seq);
    // All three go on at once, but the pops run one by one. With a 3 second delay, continue starts
    // at 0, video at 0.3 and no thanks at 3.6 seconds.
    SetActive(_btnContinue.Get(), true);
    SetActive(_btnRV.Get(), true);
    SetActive(_btnNoThanks.Get(), true);
    AppendPop(seq, _btnContinue.Get(), true);
    AppendPop(seq, _btnRV.Get(), true);
    AppendNoThanksDelay(seq);
    AppendPop(seq, _btnNoThanks.Get(), false);
    return seq;
}

Eng::Sequence RVOfferPanel::AppearOfferAnimation(Eng::Sequence seq) {
    seq = Prepare(seq);
    SetActive(_btnRV.Get(), true);
    SetActive(_btnNoThanks.Get(), true);
    AppendPop(seq, _btnRV.Get(), true);
    AppendNoThanksDelay(seq);
    AppendPop(seq, _btnNoThanks.Get(), false);
    return seq;
}

Eng::Sequence RVOfferPanel::AppearContinueAnimation(Eng::Sequence seq) {
    seq = Prepare(seq);
    SetActive(_btnContinue.Get(), true);
    // The sequence may start later than now, after something has switched the button off.
    const Eng::Ref<Eng::Button> button(_btnContinue.Get());
    seq.AppendCallback([button] { SetActive(button.Get(), true); });
    AppendPop(seq, _btnContinue.Get(), true);
    return seq;
}

void RVOfferPanel::SwitchToContinueAnimation() {
    SetActive(_btnRV.Get(), false);
    SetActive(_btnNoThanks.Get(), false);
    // The call is virtual, so the panel with the multiplier bar also hides its bar here. The empty
    // handle makes Prepare create a new sequence.
    AppearContinueAnimation(Eng::Sequence());
}

}  // namespace OrvikCore::Game
