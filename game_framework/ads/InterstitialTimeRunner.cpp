/*
 * Drives a per-frame countdown to an interstitial and follows the ad until it closes or fails.
 * Start subscribes Update to the frame stream; when the countdown runs out, Update calls the
 * subclass's RunAd, whose result goes to OnAdRun. _isInterstitialRunning holds the countdown in
 * between, and each outcome seen by OnAdRun clears it and sets a new countdown.
 */
#include "game_framework/ads/InterstitialTimeRunner.h"

#include "engine/core/Debug.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "game_framework/ads/AdsController.h"

namespace OrvikCore::Game {

InterstitialTimeRunner::~InterstitialTimeRunner() {
    _update.Dispose();
    if (_rvRun && _rvRun->IsAddedToSignal()) _rvRun->Off();
    if (_runFailed && _runFailed->IsAddedToSignal()) _runFailed->Off();
}

void InterstitialTimeRunner::Initialize(OrvikSignals::SignalHub* hub) {
    // Comes first so that the last level's countdown does not run on when the subclass starts none
    // for this one.
    Stop();
    InitializeInternal(hub);
    if (rvRunner) _rvRun = rvRunner->onRun.On(this, &InterstitialTimeRunner::Reset, true);
}

void InterstitialTimeRunner::Start(float timeout) {
    Log(Eng::Format("Start. Timeout {0}", timeout));
    _timeout = timeout;
    _countdown = timeout;
    _update.Dispose();
    _update = Eng::Reactive::EveryUpdate().Subscribe([this] { Update(); });
}

void InterstitialTimeRunner::Stop() {
    if (_update.disposed()) return;
    Log("Stopped");
    _update.Dispose();
}

void InterstitialTimeRunner::Reset() {
    _isInterstitialRunning = false;
    _countdown = _timeout;
}

void InterstitialTimeRunner::Update() {
    if (_paused) return;
    // Runs before the hold is tested, so a subclass can rewind the countdown even while it is
    // held.
    UpdateInternal();
    if (_isInterstitialRunning || IsBlock()) return;
    _countdown -= Eng::Time::deltaTime();
    if (_countdown > 0.0f) return;
    if (!adsController->IsEnoughTimePassedToRunInterstitial()) {
        Log("Not enough time has passed between interstitials");
        _countdown = adsController->GetTimeToRunInterstitial();
        return;
    }
    IAdsInterstitialRunner* runner = interstitialRunner();
    if (runner && runner->IsLoaded()) {
        RunAd();
    } else {
        Log("Is not loaded");
        _countdown = kRetrySeconds;
    }
}

void InterstitialTimeRunner::OnAdRun(InterstitialResultModel* result) {
    EndRun();
    auto retry = [this] {
        EndRun();
        _isInterstitialRunning = false;
        _countdown = kRetrySeconds;
    };
    if (!result) {
        retry();
        return;
    }
    result->onClose.On([this] {
        // The failure watch must go at the close: onLoadFail also fires for failed loads, and a
        // later one would be taken for this run's failure and cut the new countdown to one second.
        EndRun();
        _isInterstitialRunning = false;
        _countdown = _timeout;
        adsController->ResetInterstitialTimestamp();
    });
    // A show that fails never closes.
    if (IAdsInterstitialRunner* runner = interstitialRunner()) _runFailed = runner->onLoadFail.Once(retry);
}

void InterstitialTimeRunner::EndRun() {
    if (_runFailed && _runFailed->IsAddedToSignal()) _runFailed->Off();
    _runFailed = nullptr;
}

// Relies on Update having found a loaded runner before it calls RunAd.
void InterstitialTimeRunner::RunDirect(const std::string& placement) {
    InterstitialResultModel* result = interstitialRunner()->TryRun(placement);
    // Must come before OnAdRun, which clears the flag at once on a null result; the other way
    // round the countdown would stay held.
    OnAdRunningStarted();
    OnAdRun(result);
}

IAdsInterstitialRunner* InterstitialTimeRunner::interstitialRunner() const {
    return adsController->interstitialRunner.get();
}

void InterstitialTimeRunner::Log(const std::string& message) const {
    Eng::Debug::Log("<color=#FFE04B>[" + name() + "]</color> " + message);
}

}  // namespace OrvikCore::Game
