#pragma once

#include "game_framework/ads/InterstitialTimeRunner.h"
#include "game_framework/ads/RunInterstitialWithOverlayScreenCommand.h"

namespace OrvikCore::Game {

// Counts down from the moment the player starts playing a level until it finishes or fails; its
// ad goes through the overlay-screen command when one is bound. Tutorials hold it with Pause.
class MidLevelInterstitialRunner : public InterstitialTimeRunner {
public:
    Eng::Di::Optional<RunInterstitialWithOverlayScreenCommand> runAdCommand;

    std::string name() const override { return "Mid Level Interstitial"; }

protected:
    void Inject(Eng::Di::Injector& in) override {
        InterstitialTimeRunner::Inject(in);
        in(runAdCommand);
    }
    void InitializeInternal(OrvikSignals::SignalHub* hub) override;
    void RunAd() override;
};

}  // namespace OrvikCore::Game
