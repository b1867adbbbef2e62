#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/ui/ads/IRVOfferPanel.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

class LevelManager;

// The rewarded-video offer of a dialog: watch the video, continue, no thanks. The owner calls
// Init once and then plays one of the appearances; each pops its buttons in one after another in
// real time (so it plays while the game is paused), and the no-thanks button comes only after a
// delay so that the player first sees the offer.
class RVOfferPanel : public Eng::Behaviour, public Eng::Di::IInjectable, public IRVOfferPanel {
public:
    static constexpr float kPopDuration = 0.3f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseDuration = 0.5f;

    OrvikSignals::TheSignal<> onRvClick;
    OrvikSignals::TheSignal<> onContinueClick;
    OrvikSignals::TheSignal<> onNoThanksClick;

    Eng::Di::Optional<LevelManager> levelManager;
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

    Eng::Text* txtRVTop() const { return _txtRVTop.Get(); }
    Eng::Text* txtRVBottom() const { return _txtRVBottom.Get(); }
    Eng::Text* txtContinue() const { return _txtContinue.Get(); }
    Eng::Text* txtNoThanks() const { return _txtNoThanks.Get(); }
    Eng::Button* btnRV() const { return _btnRV.Get(); }
    Eng::Button* btnContinue() const { return _btnContinue.Get(); }
    Eng::Button* btnNoThanks() const { return _btnNoThanks.Get(); }
    float delayForNoThanksButtonAppear() const { return _delayForNoThanksButtonAppear; }
    void delayForNoThanksButtonAppear(float seconds) override { _delayForNoThanksButtonAppear = seconds; }
    OrvikSignals::TheSignal<>& rvClickSignal() override { return onRvClick; }
    OrvikSignals::TheSignal<>& continueClickSignal() override { return onContinueClick; }
    OrvikSignals::TheSignal<>& noThanksClickSignal() override { return onNoThanksClick; }

    // Wires the buttons to the three signals; with `hideControls` the buttons start hidden, ready
    // to pop in. A video click disables the video button before the owner hears of it, so a
    // second tap cannot start a second video.
    void Init(bool hideControls) override;
    // Each fills `seq` (a new sequence when the handle is empty) and returns it. All: continue,
    // video, the delay, no thanks.
    virtual Eng::Sequence AppearAllAnimation(Eng::Sequence seq = {});
    // Video, the delay, no thanks.
    Eng::Sequence AppearOfferAnimation(Eng::Sequence seq = {}) override;
    // Continue alone.
    Eng::Sequence AppearContinueAnimation(Eng::Sequence seq = {}) override;
    void SetInteractableRVButton(bool value) override;
    // The video and no-thanks buttons go and the continue button pops in.
    void SwitchToContinueAnimation();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    // The sequence to fill, made to run in real time.
    static Eng::Sequence Prepare(Eng::Sequence seq);
    // Appends the button's scale-up from where it is to 1; with `pulse` an endless pulse follows.
    static void AppendPop(Eng::Sequence& seq, Eng::Button* button, bool pulse);
    // The pause before the no-thanks button, unless the level is past the panel's limit.
    void AppendNoThanksDelay(Eng::Sequence& seq) const;
    static void SetActive(Eng::Button* button, bool value);

private:
    Eng::Ref<Eng::Text> _txtRVTop;
    Eng::Ref<Eng::Text> _txtRVBottom;
    Eng::Ref<Eng::Text> _txtContinue;
    Eng::Ref<Eng::Text> _txtNoThanks;
    Eng::Ref<Eng::Button> _btnRV;
    Eng::Ref<Eng::Button> _btnContinue;
    Eng::Ref<Eng::Button> _btnNoThanks;
    // Above this level number the no-thanks button comes without delay; 0 or less: always with it.
    int _disableNoThanksDelayAfterLevel = -1;
    float _delayForNoThanksButtonAppear = 3.0f;
};

}  // namespace OrvikCore::Game
