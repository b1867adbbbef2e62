#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/services/AnalyticsSink.h"
#include "engine/services/DravokitEvents.h"
#include "engine/services/DravokitSettings.h"
#include "engine/services/DravokitTypes.h"

namespace Eng {

class DravokitSimulation;

// The publisher's advertising and analytics kit, reached as the platform's single instance. On
// this machine it is a simulation (DravokitSimulation): ads load, fill, fail, play and reward as
// its settings say, and its analytics go to the analytics sink, if one is set.
//
// Like the real kit it reports everything asynchronously: the initialised event some time after
// Initialize, a load's outcome after its load time, a show's events from a later delayed-call
// pass. Every new engine starts with a fresh kit (unconfigured, not started, no listeners, no
// sink), so set it up after making the engine.
class Dravokit {
public:
    // ---- set-up by the platform's start-up (and tests) ----
    // Replaces the kit with a fresh one that behaves as `settings` say (its random draws start
    // again from the settings' seed).
    static void Configure(const DravokitSettings& settings);
    static const DravokitSettings& settings();
    // Where the analytics calls go; none (the default) drops them.
    static void SetAnalyticsSink(std::shared_ptr<IAnalyticsSink> sink);
    // Back to a fresh kit with the code's default settings.
    static void Reset();

    // ---- initialisation ----
    static bool IsInitialized();
    // Listeners of the one ready notice; removed by the id given.
    static int AddInitializedListener(std::function<void()> listener);
    static void RemoveInitializedListener(int id);
    // Starts the kit: it becomes ready after the settings' `initializeSeconds` (or `delaySeconds`)
    // of real time, at the earliest in the next frame, and then starts loading its ads. Later
    // calls do nothing.
    static void Initialize();
    static void Initialize(double delaySeconds);

    // ---- ads ----
    // Raises loaded or load-failed after the banner's load time; a load replaces the one pending.
    static void LoadBanner(DravokitBannerSize size, DravokitBannerPosition position, const Color& background);
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static bool IsInterstitialReady();
    // Raises show-succeeded, then closed once the ad has played; or show-failed.
    static void ShowInterstitial(std::string_view placementName);
    static bool IsRewardedVideoAvailable();
    // Raises started, then at the end of the video ended, rewarded (when it rewards) and closed;
    // or show-failed.
    static void ShowRewardedVideo(std::string_view placementName);

    // ---- analytics ----
    static void LevelStarted(std::string_view stageId);
    static void LevelCompleted();
    static void LevelFailed();
    static void TutorialStepStarted(std::string_view tutorialStep);
    static void TutorialStepCompleted();
    static void SuggestedRewardedAd(std::string_view placementName);

    static DravokitEvents& Events();

    // ---- what a front end that draws the simulated ads uses ----
    static const DravokitBanner& banner();
    // The full-screen ad being shown, or null.
    static const DravokitShowingAd* showingAd();
    // Keeps the showing ad open after its end until CloseAd (the player's close button).
    static void HoldAdOpen();
    // The player taps the showing ad, or closes it (a rewarded video closed before its end
    // grants nothing).
    static void ClickAd();
    static void CloseAd();
    static void ClickBanner();

private:
    static DravokitSimulation& Kit();
};

}  // namespace Eng
