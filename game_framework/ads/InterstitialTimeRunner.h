#pragma once

#include <string>

#include "engine/reactive/Observable.h"
#include "game_framework/ads/IAdsInterstitialRunner.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/ads/InterstitialResultModel.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class AdsController;

// A countdown in game time that shows an interstitial when it runs out: when the gap since the
// last interstitial (kept by AdsController) has passed and an ad is loaded it runs one, when none
// is loaded it tries again in a second, else it waits out the rest of the gap. While an ad of
// its own is on its way or on screen the countdown waits. `Pause` holds it apart from all that,
// and survives Stop and Start.
class InterstitialTimeRunner : public CoreController {
public:
    // Seconds of game time before trying again when no ad is loaded.
    static constexpr float kRetrySeconds = 1.0f;

    AdsController* adsController = nullptr;
    Eng::Di::Optional<IAdsRVRunner> rvRunner;

    ~InterstitialTimeRunner() override;

    virtual std::string name() const = 0;

    // At each level start, from the configured level on, with the level's hub.
    void Initialize(OrvikSignals::SignalHub* hub);
    void Start(float timeout);
    void Stop();
    // Rewinds the countdown and forgets a running ad.
    void Reset();
    void Pause(bool value) { _paused = value; }

    void OnAdRunningStarted() { _isInterstitialRunning = true; }
    // Watches the run: its close rewinds the countdown and stamps the gap between interstitials.
    // No result (no ad came after all), or a show that fails, frees the runner to try again in a
    // second.
    void OnAdRun(InterstitialResultModel* result);
    void Log(const std::string& message) const;

    bool paused() const { return _paused; }
    bool started() const { return !_update.disposed(); }
    bool isInterstitialRunning() const { return _isInterstitialRunning; }
    float countdown() const { return _countdown; }
    float timeout() const { return _timeout; }

protected:
    InterstitialTimeRunner() = default;
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(adsController)(rvRunner);
    }

    virtual void InitializeInternal(OrvikSignals::SignalHub* hub) = 0;
    virtual void UpdateInternal() {}
    virtual bool IsBlock() { return false; }
    virtual void RunAd() = 0;
    // The interstitial runner of the ads controller, or null.
    IAdsInterstitialRunner* interstitialRunner() const;
    // RunAd's way without a command: the runner's show, watched when it gives an ad.
    void RunDirect(const std::string& placement);

    bool _paused = false;
    float _timeout = 0.0f;
    float _countdown = 0.0f;
    bool _isInterstitialRunning = false;

private:
    void Update();
    void EndRun();

    Eng::Subscription _update;
    OrvikSignals::CallbackHandle _rvRun;
    OrvikSignals::CallbackHandle _runFailed;
};

}  // namespace OrvikCore::Game
