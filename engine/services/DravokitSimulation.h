#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/services/AnalyticsSink.h"
#include "engine/services/DravokitEvents.h"
#include "engine/services/DravokitSettings.h"
#include "engine/services/DravokitTypes.h"

namespace Eng {

// The mediation kit as it behaves on this machine: ads are simulated by the settings, their
// chances drawn from one seeded generator and their waits run on the engine's real-time delayed
// calls, so they go on while the game is paused. Nothing happens inside a call of the game: what
// a load or a show leads to is raised from a later delayed-call pass. Game code reaches it through
// Dravokit; it lives as long as the engine that was running when it was made.
class DravokitSimulation {
public:
    explicit DravokitSimulation(const DravokitSettings& settings = {});
    ~DravokitSimulation();
    DravokitSimulation(const DravokitSimulation&) = delete;
    DravokitSimulation& operator=(const DravokitSimulation&) = delete;

    const DravokitSettings& settings() const { return _settings; }
    DravokitEvents& events() { return _events; }
    void SetAnalyticsSink(std::shared_ptr<IAnalyticsSink> sink) { _sink = std::move(sink); }

    void Initialize(double delaySeconds);
    bool initialized() const { return _initialized; }

    void LoadBanner(DravokitBannerSize size, DravokitBannerPosition position, const Color& background);
    void ShowBanner() { _banner.shown = true; }
    void HideBanner() { _banner.shown = false; }
    void DestroyBanner();
    const DravokitBanner& banner() const { return _banner; }
    void ClickBanner();

    bool IsInterstitialReady() const;
    void ShowInterstitial(std::string_view placement);
    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo(std::string_view placement);

    const DravokitShowingAd* showingAd() const { return _showing ? &*_showing : nullptr; }
    void HoldAdOpen();
    void ClickAd();
    void CloseAd();

    void LevelStarted(std::string_view stageId);
    void LevelCompleted();
    void LevelFailed();
    void TutorialStepStarted(std::string_view step);
    void TutorialStepCompleted();
    void SuggestedRewardedAd(std::string_view placement);

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        DravokitAdFormat format;
        UnitState state = UnitState::Idle;
        std::uint64_t pendingCall = 0;
    };

    Unit& UnitOf(DravokitAdFormat format) {
        return format == DravokitAdFormat::Interstitial ? _interstitial : _rewarded;
    }
    const DravokitFullscreenSettings& SettingsOf(DravokitAdFormat format) const;
    bool Chance(float probability);
    std::uint64_t Later(double seconds, std::function<void()> call);
    void Cancel(std::uint64_t& call);

    void StartLoading(Unit& unit);
    void FinishLoading(Unit& unit);
    void Show(Unit& unit, std::string_view placement);
    void ShowFailed(Unit& unit, const std::string& error);
    void BeginShowing(Unit& unit);
    void EndOfAd();
    void Close();
    void SetRewardedAvailable(bool available);

    void Write(std::string_view event, nlohmann::json fields = nlohmann::json::object());

    DravokitSettings _settings;
    std::mt19937 _random;
    DravokitEvents _events;
    std::shared_ptr<IAnalyticsSink> _sink;
    bool _started = false;
    bool _initialized = false;
    DravokitBanner _banner;
    std::uint64_t _bannerLoad = 0;
    Unit _interstitial{DravokitAdFormat::Interstitial};
    Unit _rewarded{DravokitAdFormat::RewardedVideo};
    bool _rewardedAvailable = false;
    std::optional<DravokitShowingAd> _showing;
    bool _adOnScreen = false;  // its show came through
    std::uint64_t _showSerial = 0;
    std::uint64_t _showingCall = 0;
};

}  // namespace Eng
