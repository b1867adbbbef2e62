#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Ref.h"
#include "engine/services/DravokitTypes.h"

namespace Eng::Di {
class Container;
}

namespace OrvikCore::Game {

class FakeAd;

// Puts the simulated mediation kit's full-screen ads on the screen as the game's fake ad windows:
// a fake interstitial or a fake rewarded video from its template, over everything, held open by
// the kit until the player closes it. The kit stays the judge of the reward: the fake video's
// countdown ends only once the kit's video has played.
class DKFakeAdScreens {
public:
    static constexpr const char* kInterstitialTemplate = "ui/FakeInterstitial";
    static constexpr const char* kRewardedVideoTemplate = "ui/FakeRV";

    ~DKFakeAdScreens();
    void Construct(Eng::Di::Container* container);

    // The window of the ad on screen, or null.
    FakeAd* screen() const { return _screen.Get(); }

private:
    void OnAdShowing(const Eng::DravokitShowingAd& ad);
    void OnAdEnded();

    Eng::Di::Container* _container = nullptr;
    Eng::Ref<FakeAd> _screen;
    Eng::CompositeSubscription _kitEvents;
};

}  // namespace OrvikCore::Game
