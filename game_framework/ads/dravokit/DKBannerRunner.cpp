/*
 * Forwards the kit's banner events to the runner's own signals and passes its calls on to the kit.
 * Start makes the subscriptions, so no signal reports a load or a click before it.
 */
#include "game_framework/ads/dravokit/DKBannerRunner.h"

#include "engine/services/Dravokit.h"

namespace OrvikCore::Game {

void DKBannerRunner::Start() {
    Eng::DravokitBannerEvents& events = Eng::Dravokit::Events().banner;
    _kitEvents.Add(events.onLoaded.Add([this](const std::string&) { onLoad.Dispatch(); }));
    _kitEvents.Add(events.onLoadFailed.Add([this](const std::string&) {
        // The retry is requested before listeners hear of the failure.
        if (_requested) Load();
        onLoadFail.Dispatch();
    }));
    _kitEvents.Add(events.onClicked.Add([this](const std::string&) { onClick.Dispatch(); }));
    _kitEvents.Add(events.onScreenPresented.Add([] {}));
    _kitEvents.Add(events.onScreenDismissed.Add([] {}));
    _kitEvents.Add(events.onLeftApplication.Add([] {}));
}

void DKBannerRunner::Request() {
    _requested = true;
    Load();
}

void DKBannerRunner::Load() {
    Eng::Dravokit::LoadBanner(Eng::DravokitBannerSize::Smart, Eng::DravokitBannerPosition::Bottom, Eng::Color(0, 0, 0, 0));
}

void DKBannerRunner::Show() {
    Eng::Dravokit::ShowBanner();
    onShow.Dispatch();
}

void DKBannerRunner::Hide() {
    // With the flag down, a load that fails after the hide isn't tried again. Show doesn't raise
    // it; retries come back only with Request.
    _requested = false;
    Eng::Dravokit::HideBanner();
    onHide.Dispatch();
}

void DKBannerRunner::Destroy() {
    _requested = false;
    Eng::Dravokit::DestroyBanner();
}

}  // namespace OrvikCore::Game
