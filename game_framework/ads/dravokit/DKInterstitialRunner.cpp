/*
 * Carries interstitial events from the kit to the runner's signals and from there to one result
 * object reused at every run. Start makes both the subscriptions and that object, so it has to
 * come before TryRun.
 */
#include "game_framework/ads/dravokit/DKInterstitialRunner.h"

#include "engine/core/Engine.h"
#include "engine/services/Dravokit.h"
#include "engine/time/DelayedCalls.h"

namespace OrvikCore::Game {

DKInterstitialRunner::~DKInterstitialRunner() {
    // The delayed onOpen dispatch captures `this` and is filed under it, so a pending one must not
    // outlive the runner.
    if (Eng::Engine* engine = Eng::Engine::Current()) engine->delayedCalls().CancelAll(this);
}

void DKInterstitialRunner::Start() {
    Eng::DravokitInterstitialEvents& events = Eng::Dravokit::Events().interstitial;
    _kitEvents.Add(events.onReady.Add([] {}));
    _kitEvents.Add(events.onLoadFailed.Add([this](const std::string&) { onLoadFail.Dispatch(); }));
    _kitEvents.Add(events.onShowSucceeded.Add([this](const std::string&) {
        Eng::Engine::Get().delayedCalls().After(kOpenDelaySeconds, this, [this] { onOpen.Dispatch(); });
    }));
    // A failed show shares the signal of a failed load. Neither is forwarded to the result, so
    // code that waits for the result's onClose has to listen here too.
    _kitEvents.Add(events.onShowFailed.Add([this](const std::string&) { onLoadFail.Dispatch(); }));
    _kitEvents.Add(events.onClicked.Add([this](const std::string&) { onClick.Dispatch(); }));
    _kitEvents.Add(events.onClosed.Add([this] { onClose.Dispatch(); }));

    _interstitialResultModel = std::make_unique<InterstitialResultModel>();
    InterstitialResultModel* result = _interstitialResultModel.get();
    _forwarding.push_back(onRun.On([result] { result->onRun.Dispatch(); }));
    _forwarding.push_back(onOpen.On([result] { result->onOpen.Dispatch(); }));
    _forwarding.push_back(onClose.On([result] { result->onClose.Dispatch(); }));
    _forwarding.push_back(onClick.On([result] { result->onInterstitialClick.Dispatch(); }));
}

bool DKInterstitialRunner::IsLoaded() { return Eng::Dravokit::IsInterstitialReady(); }

InterstitialResultModel* DKInterstitialRunner::TryRun(const std::string& placementName) {
    if (!IsLoaded() || !_interstitialResultModel) return nullptr;
    _interstitialResultModel->Reset();
    // Goes out before the caller holds the result, so a handler the caller then adds to the
    // result's onRun misses this run.
    onRun.Dispatch();
    Eng::Dravokit::ShowInterstitial(placementName);
    return _interstitialResultModel.get();
}

}  // namespace OrvikCore::Game
