#pragma once

#include "game_framework/models/CoreModel.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// The phases of one interstitial run. A runner owns one and hands the same object out at every run;
// a caller's subscriptions last for that run only.
class InterstitialResultModel : public CoreModel {
public:
    OrvikSignals::TheSignal<> onRun;
    OrvikSignals::TheSignal<> onOpen;
    OrvikSignals::TheSignal<> onInterstitialClick;
    OrvikSignals::TheSignal<> onClose;

    void Reset() {
        onRun.OffAll();
        onOpen.OffAll();
        onInterstitialClick.OffAll();
        onClose.OffAll();
    }
};

}  // namespace OrvikCore::Game
