/*
 * Runs the simulated ads as small state machines driven by delayed calls. A full-screen unit goes
 * from loading to ready to showing and back to loading; a load that finds nothing waits idle and
 * tries again. Show decides the outcome at once from the seeded generator, but its events come in
 * later calls. Both formats share one optional showing ad, so two can't be up together. Listeners
 * run inside these steps and may call back in, so a serial number tells one show from the next.
 */
#include "engine/services/DravokitSimulation.h"

#include "engine/core/Engine.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"

namespace Eng {

Rect DravokitBanner::ScreenRect(float screenWidth, float screenHeight) const {
    float width = 320.0f;
    float height = 50.0f;
    switch (size) {
        case DravokitBannerSize::Banner: break;
        case DravokitBannerSize::Large: height = 90.0f; break;
        case DravokitBannerSize::Rectangle: width = 300.0f, height = 250.0f; break;
        case DravokitBannerSize::Smart:
            width = screenWidth;
            height = screenHeight > 720.0f ? 90.0f : 50.0f;
            break;
    }
    // On a 1280 by 720 screen a 300 by 250 rectangle gets x = 490, and y = 470 at the top or 0 at
    // the bottom. A screen narrower than the ad gives a negative x, so it overhangs both sides
    // equally.
    const float x = (screenWidth - width) * 0.5f;
    const float y = position == DravokitBannerPosition::Bottom ? 0.0f : screenHeight - height;
    return {x, y, width, height};
}

DravokitSimulation::DravokitSimulation(const DravokitSettings& settings)
    : _settings(settings), _random(static_cast<std::mt19937::result_type>(settings.seed)) {}

// Later registers its calls with this kit as their owner, so one CancelAll drops those that would
// otherwise run on a destroyed object. The engine may be gone already, hence the null test.
DravokitSimulation::~DravokitSimulation() {
    if (Engine* engine = Engine::Current()) engine->delayedCalls().CancelAll(this);
}

// ---- plumbing ----------------------------------------------------------------------------------

bool DravokitSimulation::Chance(float probability) {
    // 24 bits, so the draw is exact in a float and the same on every machine.
    const float draw = static_cast<float>(_random() >> 8) * (1.0f / 16777216.0f);
    // The draw is at least 0 and below 1, so a probability of 0 never passes and 1 always does;
    // 0.25 passes when the 24-bit number is below 4194304. Each call uses up one number, so adding
    // or removing a call shifts the later outcomes.
    return draw < probability;
}

std::uint64_t DravokitSimulation::Later(double seconds, std::function<void()> call) {
    return Engine::Get().delayedCalls().After(seconds, this, std::move(call));
}

// An id of 0 means that no call is pending. The caller's own variable is zeroed, so the same id
// isn't cancelled twice.
void DravokitSimulation::Cancel(std::uint64_t& call) {
    if (call == 0) return;
    if (Engine* engine = Engine::Current()) engine->delayedCalls().Cancel(call);
    call = 0;
}

// For a rewarded video this gives only the shared full-screen part; the reward fields have to be
// read from _settings.rewardedVideo.
const DravokitFullscreenSettings& DravokitSimulation::SettingsOf(DravokitAdFormat format) const {
    if (format == DravokitAdFormat::Interstitial) return _settings.interstitial;
    return _settings.rewardedVideo;
}

// ---- initialisation ----------------------------------------------------------------------------

void DravokitSimulation::Initialize(double delaySeconds) {
    // The guard is _started, not _initialized: a second call during the wait would otherwise
    // schedule another round of loads.
    if (_started) return;
    _started = true;
    Later(delaySeconds, [this] {
        // Set before the event, so a listener already finds the kit initialised, with both units
        // loading.
        _initialized = true;
        StartLoading(_interstitial);
        StartLoading(_rewarded);
        _events.onInitialized.Invoke();
    });
}

// ---- banner ------------------------------------------------------------------------------------

void DravokitSimulation::LoadBanner(DravokitBannerSize size, DravokitBannerPosition position,
                                    const Color& background) {
    Cancel(_bannerLoad);
    _banner.size = size;
    _banner.position = position;
    _banner.background = background;
    // The loaded flag keeps its value until the outcome arrives, so a banner on screen stays there
    // during a reload, already with its new size and place.
    _banner.loading = true;
    _bannerLoad = Later(_settings.banner.loadSeconds, [this] {
        _bannerLoad = 0;
        _banner.loading = false;
        // Checked when the load ends, not when it was asked for. With the default times, a load
        // requested together with Initialize ends at 0.5 seconds, after the kit became ready at
        // 0.2, so it can still succeed.
        if (!_initialized) {
            _banner.loaded = false;
            _events.banner.onLoadFailed.Invoke(DravokitError::kNotInitialized);
        } else if (Chance(_settings.banner.fillRate)) {
            _banner.loaded = true;
            _events.banner.onLoaded.Invoke("");
        } else {
            _banner.loaded = false;
            _events.banner.onLoadFailed.Invoke(DravokitError::kNoFill);
        }
    });
}

void DravokitSimulation::DestroyBanner() {
    Cancel(_bannerLoad);
    // This clears shown as well, so a banner loaded afterwards stays off screen until ShowBanner
    // is called again.
    _banner = DravokitBanner{};
}

void DravokitSimulation::ClickBanner() {
    if (!_banner.onScreen()) return;
    _events.banner.onClicked.Invoke("");
    _events.banner.onLeftApplication.Invoke();
}

// ---- full-screen ads ---------------------------------------------------------------------------

bool DravokitSimulation::IsInterstitialReady() const {
    // An ad of either format being shown makes this false, in line with Show, which would refuse.
    return _initialized && !_showing && _interstitial.state == UnitState::Ready;
}

bool DravokitSimulation::IsRewardedVideoAvailable() const {
    return _initialized && !_showing && _rewarded.state == UnitState::Ready;
}

void DravokitSimulation::ShowInterstitial(std::string_view placement) { Show(_interstitial, placement); }

void DravokitSimulation::ShowRewardedVideo(std::string_view placement) { Show(_rewarded, placement); }

void DravokitSimulation::StartLoading(Unit& unit) {
    unit.state = UnitState::Loading;
    unit.pendingCall = Later(SettingsOf(unit.format).loadSeconds, [this, &unit] { FinishLoading(unit); });
}

void DravokitSimulation::FinishLoading(Unit& unit) {
    unit.pendingCall = 0;
    if (Chance(SettingsOf(unit.format).fillRate)) {
        unit.state = UnitState::Ready;
        if (unit.format == DravokitAdFormat::Interstitial) _events.interstitial.onReady.Invoke();
        else SetRewardedAvailable(true);
        return;
    }
    unit.state = UnitState::Idle;
    // With the default 1 second load and 5 second pause, loads that keep finding nothing end 1, 7
    // and 13 seconds after the first began.
    unit.pendingCall = Later(SettingsOf(unit.format).retrySeconds, [this, &unit] { StartLoading(unit); });
    if (unit.format == DravokitAdFormat::Interstitial) _events.interstitial.onLoadFailed.Invoke(DravokitError::kNoFill);
}

void DravokitSimulation::Show(Unit& unit, std::string_view placement) {
    // The first test that fails picks the error, so asking again for the ad now showing reports
    // that another ad is showing, not that none is ready.
    const char* refusal = !_initialized                    ? DravokitError::kNotInitialized
                          : _showing                       ? DravokitError::kAnotherAdShowing
                          : unit.state != UnitState::Ready ? DravokitError::kNotReady
                                                           : nullptr;
    if (refusal) {
        // A refused show leaves the ad that is loaded, or loading, as it is.
        Later(0.0, [this, &unit, error = std::string(refusal)] {
            if (unit.format == DravokitAdFormat::Interstitial) _events.interstitial.onShowFailed.Invoke(error);
            else _events.rewardedVideo.onShowFailed.Invoke(error);
        });
        return;
    }
    const DravokitFullscreenSettings& settings = SettingsOf(unit.format);
    if (Chance(settings.showFailRate)) {
        unit.state = UnitState::Idle;  // the ad is spent
        // The replacement load starts in that later call. Until then the unit is idle, and showing
        // it again is refused as not ready.
        Later(0.0, [this, &unit] { ShowFailed(unit, DravokitError::kShowFailed); });
        return;
    }
    unit.state = UnitState::Showing;
    ++_showSerial;
    // Filled before any event, so a second show in the same frame is refused. _adOnScreen stays
    // false until BeginShowing, and clicks and closes are ignored up to then.
    DravokitShowingAd& ad = _showing.emplace();
    ad.format = unit.format;
    ad.placement = std::string(placement);
    ad.seconds = settings.showSeconds;
    if (unit.format == DravokitAdFormat::RewardedVideo) {
        // Drawn before the video plays, so a front end can read the outcome from the showing ad;
        // the reward event still waits for the end.
        ad.rewards = Chance(_settings.rewardedVideo.rewardRate);
        ad.reward = {_settings.rewardedVideo.rewardName, _settings.rewardedVideo.rewardAmount};
    }
    _showingCall = Later(0.0, [this, &unit] { BeginShowing(unit); });
}

void DravokitSimulation::ShowFailed(Unit& unit, const std::string& error) {
    StartLoading(unit);
    if (unit.format == DravokitAdFormat::Interstitial) {
        _events.interstitial.onShowFailed.Invoke(error);
    } else {
        SetRewardedAvailable(false);
        _events.rewardedVideo.onShowFailed.Invoke(error);
    }
}

void DravokitSimulation::BeginShowing(Unit& unit) {
    _showingCall = 0;
    _adOnScreen = true;
    // A listener may close this ad and start one of the other format, which fills _showing again.
    // The serial then differs, and the rest of this show is dropped.
    const std::uint64_t show = _showSerial;
    const auto stillShowing = [this, show] { return _showing && _showSerial == show; };  // listeners may close it
    // A copy, because a listener that closes the ad destroys the string inside _showing while the
    // event is still using it.
    const std::string placement = _showing->placement;
    if (unit.format == DravokitAdFormat::Interstitial) {
        _events.interstitial.onShowSucceeded.Invoke(placement);
    } else {
        SetRewardedAvailable(false);
        _events.rewardedVideo.onStarted.Invoke(placement);
    }
    if (!stillShowing()) return;
    _events.onAdShowing.Invoke(DravokitShowingAd(*_showing));
    if (!stillShowing()) return;
    // Playing time counts from here, after the listeners have run. Keeping the id lets Close
    // cancel the end when the player leaves early.
    _showingCall = Later(_showing->seconds, [this] { EndOfAd(); });
}

void DravokitSimulation::EndOfAd() {
    _showingCall = 0;
    _showing->ended = true;
    const std::uint64_t show = _showSerial;
    if (_showing->format == DravokitAdFormat::RewardedVideo) {
        const DravokitShowingAd ad = *_showing;
        _events.rewardedVideo.onEnded.Invoke();
        // A listener of the ended event that closes the ad forfeits the reward, as the ad is then
        // no longer this one.
        if (ad.rewards && _showing && _showSerial == show) _events.rewardedVideo.onRewarded.Invoke(ad.reward);
    }
    // Tested again because Close on an ad already closed would read an empty optional, or would
    // end a newer ad.
    if (_showing && _showSerial == show && !_showing->held) Close();
}

void DravokitSimulation::HoldAdOpen() {
    // The flag lives in the showing ad, so it has to be set anew for every show.
    if (_showing) _showing->held = true;
}

void DravokitSimulation::ClickAd() {
    if (!_adOnScreen) return;
    if (_showing->format == DravokitAdFormat::Interstitial) {
        _events.interstitial.onClicked.Invoke(std::string(_showing->placement));
    } else {
        _events.rewardedVideo.onClicked.Invoke();
    }
}

void DravokitSimulation::CloseAd() {
    // An ad whose show has not come through yet is on no screen to be closed.
    if (_adOnScreen) Close();
}

// Needs an ad in _showing. State is cleared and the next load started before the events, so a
// listener may show the other format at once if it is ready.
void DravokitSimulation::Close() {
    Cancel(_showingCall);
    const DravokitShowingAd ad = *_showing;
    _showing.reset();
    _adOnScreen = false;
    Unit& unit = UnitOf(ad.format);
    StartLoading(unit);
    _events.onAdEnded.Invoke(ad);
    if (ad.format == DravokitAdFormat::Interstitial) _events.interstitial.onClosed.Invoke();
    else _events.rewardedVideo.onClosed.Invoke(ad.placement);
}

void DravokitSimulation::SetRewardedAvailable(bool available) {
    // The flag follows the rewarded unit's own loads and shows. An interstitial being shown makes
    // IsRewardedVideoAvailable false without raising this event.
    if (_rewardedAvailable == available) return;
    _rewardedAvailable = available;
    _events.rewardedVideo.onAvailabilityChanged.Invoke(available, "");
}

// ---- analytics ---------------------------------------------------------------------------------

void DravokitSimulation::Write(std::string_view event, nlohmann::json fields) {
    if (!_sink) return;
    // The common fields are set last, so they overwrite any field of the same name passed in.
    fields["service"] = "Dravokit";
    fields["event"] = event;
    fields["time"] = Time::realtimeSinceStartupAsDouble();
    _sink->Write(fields);
}

void DravokitSimulation::LevelStarted(std::string_view stageId) { Write("levelStarted", {{"stage", stageId}}); }
void DravokitSimulation::LevelCompleted() { Write("levelCompleted"); }
void DravokitSimulation::LevelFailed() { Write("levelFailed"); }
void DravokitSimulation::TutorialStepStarted(std::string_view step) { Write("tutorialStepStarted", {{"step", step}}); }
void DravokitSimulation::TutorialStepCompleted() { Write("tutorialStepCompleted"); }
void DravokitSimulation::SuggestedRewardedAd(std::string_view placement) {
    Write("rewardedAdSuggested", {{"placement", placement}});
}

}  // namespace Eng
