#pragma once

#include "game_framework/ads/InterstitialTimeRunner.h"

namespace OrvikCore::Game {

// Counts down between a level's start and the player's first play while nothing is touched: a
// key, button or touch going down rewinds it, and it waits while a window is on screen.
class NoTouchInterstitialRunner : public InterstitialTimeRunner {
public:
    std::string name() const override { return "No Touch Interstitial"; }

    bool isAnyWindowOnScreen() const { return _isAnyWindowOnScreen; }

protected:
    void InitializeInternal(OrvikSignals::SignalHub* hub) override;
    void UpdateInternal() override;
    bool IsBlock() override { return _isAnyWindowOnScreen; }
    void RunAd() override;

private:
    // One flag for all windows: the hide of any window clears it.
    bool _isAnyWindowOnScreen = false;
};

}  // namespace OrvikCore::Game
