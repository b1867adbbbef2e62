#pragma once

#include <cstdint>

#include "game_framework/models/CoreModel.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// The phases of one rewarded-video run. A runner owns one and hands the same object out at every run;
// `isEarn` is final when `onClose` fires, and a caller's subscriptions last for that run only.
class RVResultModel : public CoreModel {
public:
    RVResultModel() { Reset(); }

    OrvikSignals::TheSignal<> onRun;
    OrvikSignals::TheSignal<> onOpen;
    OrvikSignals::TheSignal<> onEarn;
    OrvikSignals::TheSignal<> onFail;
    OrvikSignals::TheSignal<> onClose;

    bool isEarn = false;
    std::int32_t earnAmount = -1;

    // Clears the outcome and every subscription, then logs the outcome at the next close.
    void Reset();

private:
    void LogClose();
};

}  // namespace OrvikCore::Game
