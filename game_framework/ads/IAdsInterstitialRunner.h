#pragma once

#include <string>

#include "game_framework/ads/InterstitialResultModel.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Shows interstitials. onRun fires when a show starts, onOpen once the ad is on screen, onClose when
// it is closed, onLoadFail when loading or showing fails.
class IAdsInterstitialRunner {
public:
    virtual ~IAdsInterstitialRunner() = default;
    OrvikSignals::TheSignal<> onRun;
    OrvikSignals::TheSignal<> onOpen;
    OrvikSignals::TheSignal<> onClose;
    OrvikSignals::TheSignal<> onLoadFail;
    OrvikSignals::TheSignal<> onClick;
    virtual bool IsLoaded() = 0;
    // The runner's result object, reset for this run; null when no interstitial is loaded.
    virtual InterstitialResultModel* TryRun(const std::string& placementName) = 0;
};

}  // namespace OrvikCore::Game
