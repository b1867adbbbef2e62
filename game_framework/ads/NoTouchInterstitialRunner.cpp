/*
 * Runs the countdown from the level's set-up to its first Play signal. Window signals on the hub
 * set the flag that blocks it, and input rewinds it.
 */
#include "game_framework/ads/NoTouchInterstitialRunner.h"

#include "engine/input/Input.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

void NoTouchInterstitialRunner::InitializeInternal(OrvikSignals::SignalHub* hub) {
    const int timeout = GameCoreSettings::def().ads.noTouchInterstitialTimeout.value();
    if (timeout <= 0) return;
    // The windows of the level before went with its scene, shown or not.
    _isAnyWindowOnScreen = false;
    Start(static_cast<float>(timeout));
    // Stays subscribed, unlike the Play handler below, because windows may open and close many
    // times before play.
    hub->Get<OCSgnl::IUIWindowSignals::ShowStart>()->On([this](IUIWindow*) { _isAnyWindowOnScreen = true; });
    hub->Get<OCSgnl::IUIWindowSignals::HideComplete>()->On([this](IUIWindow*) { _isAnyWindowOnScreen = false; });
    hub->Get<OCSgnl::LevelSignals::Play>()->Once([this](Level*) { Stop(); });
}

void NoTouchInterstitialRunner::UpdateInternal() {
    // With a timeout of 20 and 3 s left, a key going down sets the countdown back to 20.
    if (!Eng::Input::anyKeyDown()) return;
    _isInterstitialRunning = false;
    _countdown = _timeout;
}

void NoTouchInterstitialRunner::RunAd() { RunDirect(GameCoreSettings::def().ads.placementNames.interstitialNoTouch); }

}  // namespace OrvikCore::Game
