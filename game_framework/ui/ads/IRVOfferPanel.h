#pragma once

#include "engine/tween/Tween.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// What the offer dialogs use of the rewarded-video offer panel they hold (watch the video,
// continue, no thanks). The panel component implements it; a dialog finds it among its children.
class IRVOfferPanel {
public:
    virtual ~IRVOfferPanel() = default;

    // Called once by the owning dialog before any animation; with hideControls the buttons start
    // hidden, ready to pop in.
    virtual void Init(bool hideControls) = 0;
    // The video button, then the no-thanks button after the delay; returns the sequence filled
    // (a new one when none is given).
    virtual Eng::Sequence AppearOfferAnimation(Eng::Sequence seq) = 0;
    // The continue button.
    virtual Eng::Sequence AppearContinueAnimation(Eng::Sequence seq) = 0;
    virtual void SetInteractableRVButton(bool value) = 0;
    virtual void delayForNoThanksButtonAppear(float seconds) = 0;

    virtual OrvikSignals::TheSignal<>& rvClickSignal() = 0;
    virtual OrvikSignals::TheSignal<>& continueClickSignal() = 0;
    virtual OrvikSignals::TheSignal<>& noThanksClickSignal() = 0;
};

}  // namespace OrvikCore::Game
