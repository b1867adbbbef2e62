/*
 * Builds a window when the kit shows an ad and removes it when the ad is over. The end comes by
 * one of two ways: the player closes the window, which then closes the kit's ad, or the kit
 * reports the end itself. Both ways go through `_screen` and empty it.
 */
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/di/Container.h"
#include "engine/services/Dravokit.h"
#include "game_framework/ui/ads/FakeAd.h"
#include "game_framework/ui/ads/FakeRV.h"

namespace OrvikCore::Game {

DKFakeAdScreens::~DKFakeAdScreens() {
    // The subscriptions capture `this`, so they're dropped before the window is destroyed.
    _kitEvents.Dispose();
    if (FakeAd* screen = _screen.Get()) Eng::Object::Destroy(screen->sceneObject());
}

void DKFakeAdScreens::Construct(Eng::Di::Container* container) {
    _container = container;
    Eng::DravokitEvents& events = Eng::Dravokit::Events();
    _kitEvents.Add(events.onAdShowing.Add([this](const Eng::DravokitShowingAd& ad) { OnAdShowing(ad); }));
    _kitEvents.Add(events.onAdEnded.Add([this](const Eng::DravokitShowingAd&) { OnAdEnded(); }));
}

void DKFakeAdScreens::OnAdShowing(const Eng::DravokitShowingAd& ad) {
    const bool rewarded = ad.format == Eng::DravokitAdFormat::RewardedVideo;
    const std::string key = rewarded ? kRewardedVideoTemplate : kInterstitialTemplate;
    Eng::SceneObject* prefab = Eng::Assets::LoadTemplate(key);
    FakeAd* blueprint = prefab ? prefab->GetComponent<FakeAd>() : nullptr;
    if (!blueprint) {
        Eng::Debug::LogError("The fake ad template '" + key + "' holds no FakeAd.");
        return;  // the kit's ad ends by itself, unseen
    }
    Eng::SceneObject* instance = _container->InstantiatePrefab(*prefab, nullptr, prefab->name());
    FakeAd* screen = instance ? instance->GetComponent<FakeAd>() : nullptr;
    if (!screen) return;
    // A window under a parent shares its parent's lifetime; only a root one is kept across scene
    // loads.
    if (!instance->transform()->parent()) Eng::Object::DontDestroyOnLoad(instance);
    // Asked only once a window exists, as the player's close is what releases the held ad.
    Eng::Dravokit::HoldAdOpen();
    if (auto* video = dynamic_cast<FakeRV*>(screen)) {
        // A whole second more than the kit's video at most, so the reward has come when it ends.
        const int seconds = static_cast<int>(std::floor(ad.seconds)) + 1;
        video->SetTimerRange(seconds, seconds + 1);
    }
    _screen = screen;
    // The player's close: the kit closes its ad (a video closed before its end grants nothing).
    screen->onClose.On([this] {
        if (FakeAd* closed = _screen.Get()) Eng::Object::Destroy(closed->sceneObject());
        // Emptied before CloseAd, so that an ended event arriving from that call finds no window
        // to destroy again.
        _screen = nullptr;
        Eng::Dravokit::CloseAd();
    });
    screen->Show();
}

void DKFakeAdScreens::OnAdEnded() {
    FakeAd* screen = _screen.Get();
    _screen = nullptr;
    if (screen) Eng::Object::Destroy(screen->sceneObject());
}

}  // namespace OrvikCore::Game
