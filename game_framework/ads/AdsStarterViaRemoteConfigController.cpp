/*
 * Turns updates of the remote switch into one start of the ads. Construct subscribes before it
 * fetches, so an answer that comes during the fetch still reaches TryRun. StartAds ends both the
 * subscription and the polling routine, so later updates cannot start the ads again.
 */
#include "game_framework/ads/AdsStarterViaRemoteConfigController.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game_framework/providers/EngineEventProvider.h"

namespace OrvikCore::Game {

AdsStarterViaRemoteConfigController::~AdsStarterViaRemoteConfigController() {
    if (_updated && _updated->IsAddedToSignal()) _updated->Off();
    if (EngineEventProvider* host = _host.Get()) host->StopRoutine(_fetchRoutine);
}

void AdsStarterViaRemoteConfigController::Construct() {
    AdsStarterController::Construct();
    _host = engineEventProvider;
    _updated = showAdsRC->onUpdated.On(this, &AdsStarterViaRemoteConfigController::TryRun);
    showAdsRC->Fetch();
}

void AdsStarterViaRemoteConfigController::TryRun() {
    const bool value = showAdsRC->value();
    if (value && showAdsRC->origin() == RemoteConfigOrigin::Remote) {
        StartAds();
    } else if (value) {
        // The first three such updates find 0, 1 and 2 here and only count up; the fourth finds 3
        // and starts.
        if (_triesToGetRemote > 2) StartAds();
        else ++_triesToGetRemote;
    } else if (_fetchRoutine.IsEmpty()) {
        _fetchRoutine = engineEventProvider->StartRoutine(Refetch());
    }
    Eng::Debug::Log(Eng::Format("AdStarterController. showAdsRC: {0}", showAdsRC->value()));
}

void AdsStarterViaRemoteConfigController::StartAds() {
    Start();
    if (_updated && _updated->IsAddedToSignal()) _updated->Off();
    if (!_fetchRoutine.IsEmpty()) {
        if (EngineEventProvider* host = _host.Get()) host->StopRoutine(_fetchRoutine);
        _fetchRoutine = {};
    }
}

// Waits before it asks, so the first repeat comes 10 s after the false answer that started it.
Eng::Routine AdsStarterViaRemoteConfigController::Refetch() {
    do {
        co_await Eng::WaitForSeconds(kRefetchSeconds);
        showAdsRC->Fetch();
        ++_triesToGetTrue;
    } while (_triesToGetTrue < kMaxRefetches);
}

}  // namespace OrvikCore::Game
