/*
 * Ties the countdown to play: the first Play signal on the level's hub starts it, and Finish or
 * Fail stops it. With a timeout of zero or less nothing is subscribed, and the runner stays idle
 * for that level.
 */
#include "game_framework/ads/MidLevelInterstitialRunner.h"

#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

void MidLevelInterstitialRunner::InitializeInternal(OrvikSignals::SignalHub* hub) {
    if (GameCoreSettings::def().ads.midLevelInterstitialTimeout.value() <= 0) return;
    hub->Get<OCSgnl::LevelSignals::Play>()->Once([this, hub](Level*) {
        Start(static_cast<float>(GameCoreSettings::def().ads.midLevelInterstitialTimeout.value()));
        hub->Get<OCSgnl::LevelSignals::Finish>()->Once([this](Level*) { Stop(); });
        hub->Get<OCSgnl::LevelSignals::Fail>()->Once([this](Level*) { Stop(); });
    });
}

void MidLevelInterstitialRunner::RunAd() {
    const std::string& placement = GameCoreSettings::def().ads.placementNames.interstitialMidLevel;
    if (!runAdCommand) {
        RunDirect(placement);
        return;
    }
    // The two callbacks do what RunDirect does itself: the first holds the countdown, the second
    // watches the result and frees it.
    runAdCommand->TryRun(
        placement, [this] { OnAdRunningStarted(); }, [this](InterstitialResultModel* result) { OnAdRun(result); });
}

}  // namespace OrvikCore::Game
