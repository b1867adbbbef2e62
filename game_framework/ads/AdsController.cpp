/*
 * Decides when ads may run and keeps the game paused while one is open. Construct waits for the
 * ads starter if needed, Initialize connects the ad runners once, and Start hooks each level's
 * signals so that its end can trigger an interstitial. A shared timestamp spaces the
 * interstitials: showing or closing one resets it, and so does earning a reward. Dispose releases
 * the runners, and the destructor the remaining subscriptions and delayed calls.
 */
#include "game_framework/ads/AdsController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "game_framework/ads/AdsStarterController.h"
#include "game_framework/ads/MidLevelInterstitialRunner.h"
#include "game_framework/ads/NoTouchInterstitialRunner.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {
namespace {

// Looked up on each call, so a changed setting counts from the next check.
const GameCoreSettings::Ads& AdsSettingsNow() { return GameCoreSettings::def().ads; }

}  // namespace

AdsController::~AdsController() {
    // These callbacks capture this and the signals can outlive the controller, so those still
    // attached are removed.
    if (_levelRun && _levelRun->IsAddedToSignal()) _levelRun->Off();
    if (_starterStart && _starterStart->IsAddedToSignal()) _starterStart->Off();
    // The engine may already be gone at this point; if not, a pending resume is cancelled before
    // it can reach a destroyed object.
    if (Eng::Engine* engine = Eng::Engine::Current()) engine->delayedCalls().CancelAll(this);
}

void AdsController::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(bannerRunner)(interstitialRunner)(rvRunner)(inPlayRunner)(dataTrackingProvider);
    in(levelManager)(pauseController)(adsStarterController)(_container);
}

void AdsController::Construct() {
    CoreController::Construct();
    // onStart may already have fired, and waiting for it then would leave the ads uninitialized.
    if (adsStarterController->isStarted) Initialize();
    else _starterStart = adsStarterController->onStart.Once([this] { Initialize(); });
    _levelRun = LevelManager::onLevelRun.On([this](Level* level) { OnLevelRun(level); });
    _currLevel = levelManager->levelNumSaveProperty()->value() + 1;
}

void AdsController::Initialize() {
    // A second pass would subscribe twice and so pause, resume and count each ad twice.
    if (_initialized) return;
    _initialized = true;
    if (bannerRunner && _currLevel >= AdsSettingsNow().bannerStartsFromLevel.value()) bannerRunner->Request();
    if (rvRunner) {
        // The runner keeps a callback into this object; the handle is stored so that Dispose can
        // withdraw it.
        _rewardedCondition = rvRunner->AddConditionOfAvailability([this] { return IsRewardedAllowedInLevel(); });
        _runnerSubscriptions.push_back(rvRunner->onEarn.On(this, &AdsController::OnRVEarn));
        _runnerSubscriptions.push_back(rvRunner->onOpen.On(this, &AdsController::RequestGamePause));
        _runnerSubscriptions.push_back(rvRunner->onClose.On(this, &AdsController::RequestGameResume));
        // A failed ad may never report a close, so failure has to lift the pause as well.
        _runnerSubscriptions.push_back(rvRunner->onFail.On(this, &AdsController::RequestGameResume));
    }
    if (interstitialRunner) {
        _runnerSubscriptions.push_back(interstitialRunner->onOpen.On(this, &AdsController::RequestGamePause));
        _runnerSubscriptions.push_back(interstitialRunner->onClose.On(this, &AdsController::RequestGameResume));
        _runnerSubscriptions.push_back(interstitialRunner->onLoadFail.On(this, &AdsController::RequestGameResume));
        // The interval counts from the close, so time spent watching the ad isn't part of it.
        _runnerSubscriptions.push_back(interstitialRunner->onClose.On(this, &AdsController::ResetInterstitialTimestamp));
    }
    if (inPlayRunner && IsTrackingAllowed()) inPlayRunner->Initialize();
}

void AdsController::OnLevelRun(Level* level) {
    // Before initialization the start is put off to the level's Ready signal; a level without a
    // hub is then passed over.
    if (_initialized) Start(level);
    else if (level->hub) level->hub->Get<OCSgnl::LevelSignals::Ready>()->Once(this, &AdsController::Start);
}

void AdsController::Start(Level* level) {
    OrvikSignals::SignalHub* hub = level->hub;
    // The saved number is one behind the level number: a saved 4 is level 5, which meets a
    // starting level of 5 but not of 6.
    const int levelNumber = levelManager->levelNumSaveProperty()->value() + 1;
    if (interstitialRunner && hub && levelNumber >= AdsSettingsNow().interstitialStartsFromLevel.value()) {
        using Appearance = GameCoreSettings::Ads::InterstitialLevelEndAppearance;
        switch (AdsSettingsNow().interstitialLevelEndAppearance.value()) {
            case Appearance::AtLevelSwitch:
                // The player leaves a level by either signal, so both lead to the same attempt;
                // Once keeps each to a single attempt for this level run.
                hub->Get<OCSgnl::LevelSignals::Next>()->Once(this, &AdsController::TryShowInterstitialLevelEnd);
                hub->Get<OCSgnl::LevelSignals::Restart>()->Once(this, &AdsController::TryShowInterstitialLevelEnd);
                break;
            case Appearance::BeforeEndScreen:
                hub->Get<OCSgnl::LevelSignals::Win>()->Once(this, &AdsController::TryShowInterstitialLevelEnd);
                hub->Get<OCSgnl::LevelSignals::Fail>()->Once(this, &AdsController::TryShowInterstitialLevelEnd);
                break;
        }
        // The timed runners are optional and get the hub only from the level where interstitials
        // begin.
        if (NoTouchInterstitialRunner* runner = noTouchInterstitialRunner()) runner->Initialize(hub);
        if (MidLevelInterstitialRunner* runner = midLevelInterstitialRunner()) runner->Initialize(hub);
    }
    // Stands outside the interstitial check, so rewarded videos are preloaded on early levels too.
    if (rvRunner) rvRunner->TryPreload();
    if (inPlayRunner && IsTrackingAllowed()) {
        const std::vector<InPlaySpot*> spots = level->sceneObject()->GetComponentsInChildren<InPlaySpot>();
        Eng::Debug::Log(Eng::Format("InPlay Spots: {0}", spots.size()));
        inPlayRunner->Run(spots);
    }
}

void AdsController::TryShowInterstitialLevelEnd(Level* level) {
    if (!interstitialRunner) {
        Eng::Debug::LogError("Bind IAdsInterstitialRunner before running interstitial ad.");
        return;
    }
    // A restart halfway through a level also arrives here, and it must not bring up an ad.
    if (!level->completed) return;
    if (!IsEnoughTimePassedToRunInterstitial()) {
        Eng::Debug::Log(std::string("Isn't the time to run interstitial. ") +
                        Eng::Format("Time to next run {0} sec", GetTimeToRunInterstitial()));
        return;
    }
    const auto& names = AdsSettingsNow().placementNames;
    const std::string& placement = level->won ? names.interstitialLevelWin : names.interstitialLevelFail;
    // Leaves before the pause and the timestamp, so a missing ad neither stops the game nor delays
    // the next attempt.
    if (!adsStarterController->isStarted || !interstitialRunner->IsLoaded()) return;
    RequestGamePause();
    // No ad after all: nothing will close, so the pause must not wait for it.
    if (!interstitialRunner->TryRun(placement)) RequestGameResume();
    // Reached whether or not the run succeeded, so a refused one also begins a new interval.
    _interstitialShowTimestamp = Eng::Time::time();
}

bool AdsController::IsEnoughTimePassedToRunInterstitial() const {
    // The comparison is strict: with an ad at second 100 and an interval of 30, second 130 is
    // still too early and 130.5 passes.
    return Eng::Time::time() - _interstitialShowTimestamp >
           static_cast<float>(AdsSettingsNow().interstitialInterval.value());
}

float AdsController::GetTimeToRunInterstitial() const {
    const float left =
        _interstitialShowTimestamp + static_cast<float>(AdsSettingsNow().interstitialInterval.value()) - Eng::Time::time();
    // In the same example second 110 gives 20, and from second 130 on the result stays at 0
    // instead of going negative.
    return left > 0.0f ? left : 0.0f;
}

void AdsController::ResetInterstitialTimestamp() { _interstitialShowTimestamp = Eng::Time::time(); }

bool AdsController::IsRewardedAllowedInLevel() const {
    return _currLevel >= AdsSettingsNow().rewardedVideoStartsFromLevel.value();
}

void AdsController::RequestGamePause() { pauseController->Pause(this); }

void AdsController::RequestGameResume() {
    // Passing this as the owner is what lets the destructor cancel the call by CancelAll.
    Eng::Engine::Get().delayedCalls().After(kResumeDelaySeconds, this, [this] { pauseController->Resume(this); });
}

// The amount earned is ignored; the reward only pushes back the next interstitial, so the two
// don't follow closely.
void AdsController::OnRVEarn(int) { _interstitialShowTimestamp = Eng::Time::time(); }

bool AdsController::IsTrackingAllowed() const {
    // With no provider bound, tracking counts as allowed; with one, both permissions are needed.
    if (!dataTrackingProvider) return true;
    return dataTrackingProvider->IsAdvertisingTrackingEnabled() && dataTrackingProvider->IsAnalyticsTrackingEnabled();
}

void AdsController::FindTimedRunners() {
    if (_timedRunnersFound) return;
    // The flag, not the pointers, marks the lookup as done, so a runner that isn't bound stays
    // null and isn't searched for again.
    _timedRunnersFound = true;
    _noTouchInterstitialRunner = _container->TryResolve<NoTouchInterstitialRunner>();
    _midLevelInterstitialRunner = _container->TryResolve<MidLevelInterstitialRunner>();
}

NoTouchInterstitialRunner* AdsController::noTouchInterstitialRunner() {
    FindTimedRunners();
    return _noTouchInterstitialRunner;
}

MidLevelInterstitialRunner* AdsController::midLevelInterstitialRunner() {
    FindTimedRunners();
    return _midLevelInterstitialRunner;
}

// Undoes what Initialize attached to the runners. The flag makes a repeated call harmless, and the
// level and starter subscriptions are left to the destructor.
void AdsController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (rvRunner && _rewardedCondition) rvRunner->RemoveConditionOfAvailability(_rewardedCondition);
    for (const OrvikSignals::CallbackHandle& subscription : _runnerSubscriptions)
        if (subscription->IsAddedToSignal()) subscription->Off();
    _runnerSubscriptions.clear();
}

}  // namespace OrvikCore::Game
