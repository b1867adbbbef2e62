#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Kernel.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/ads/IAdsBannerRunner.h"
#include "game_framework/ads/IAdsInPlayRunner.h"
#include "game_framework/ads/IAdsInterstitialRunner.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class AdsStarterController;
class Level;
class LevelManager;
class MidLevelInterstitialRunner;
class NoTouchInterstitialRunner;
class PauseController;

// The project-wide orchestrator of the ads: requests the banner from its level on, shows an
// interstitial at a level's end once enough game time has passed since the last one (the gap the
// timed runners keep too), gates rewarded videos by level, and pauses the game while a
// full-screen ad is open, resuming 200 ms of real time after it closes. Its one-time set-up
// waits for the ads starter; the per-level set-up runs at every level start.
//
// Every runner is optional: a use is skipped when none is bound (the desktop program binds none).
class AdsController : public CoreController, public Eng::Di::IDisposable {
public:
    static constexpr double kResumeDelaySeconds = 0.2;

    Eng::Di::Optional<IAdsBannerRunner> bannerRunner;
    Eng::Di::Optional<IAdsInterstitialRunner> interstitialRunner;
    Eng::Di::Optional<IAdsRVRunner> rvRunner;
    Eng::Di::Optional<IAdsInPlayRunner> inPlayRunner;
    Eng::Di::Optional<IUserDataTrackingProvider> dataTrackingProvider;
    LevelManager* levelManager = nullptr;
    PauseController* pauseController = nullptr;
    AdsStarterController* adsStarterController = nullptr;

    ~AdsController() override;

    void Construct() override;
    // The one-time set-up, when the ads start; a second call does nothing.
    void Initialize();
    void Dispose() override;

    // The interstitial gap, in game time (which stands still while the game is paused).
    bool IsEnoughTimePassedToRunInterstitial() const;
    float GetTimeToRunInterstitial() const;
    void ResetInterstitialTimestamp();

    bool IsRewardedAllowedInLevel() const;
    void RequestGamePause();
    void RequestGameResume();
    void OnRVEarn(int amount);

    // The timed runners bound beside the controller; none when interstitials are off. They are
    // looked up at the first level start, since each of them needs the controller itself.
    NoTouchInterstitialRunner* noTouchInterstitialRunner();
    MidLevelInterstitialRunner* midLevelInterstitialRunner();

    bool initialized() const { return _initialized; }
    float interstitialShowTimestamp() const { return _interstitialShowTimestamp; }
    int currLevel() const { return _currLevel; }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnLevelRun(Level* level);
    void Start(Level* level);
    void TryShowInterstitialLevelEnd(Level* level);
    bool IsTrackingAllowed() const;
    void FindTimedRunners();

    Eng::Di::Container* _container = nullptr;
    bool _timedRunnersFound = false;
    NoTouchInterstitialRunner* _noTouchInterstitialRunner = nullptr;
    MidLevelInterstitialRunner* _midLevelInterstitialRunner = nullptr;

    bool _initialized = false;
    bool _disposed = false;
    float _interstitialShowTimestamp = 0.0f;
    std::int32_t _currLevel = 0;
    IAdsRVRunner::ConditionId _rewardedCondition = 0;
    OrvikSignals::CallbackHandle _levelRun;
    OrvikSignals::CallbackHandle _starterStart;
    std::vector<OrvikSignals::CallbackHandle> _runnerSubscriptions;
};

}  // namespace OrvikCore::Game
