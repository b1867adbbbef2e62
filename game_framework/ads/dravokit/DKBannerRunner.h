#pragma once

#include "engine/di/Interfaces.h"
#include "engine/reactive/Observable.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/ads/IAdsBannerRunner.h"

namespace OrvikCore::Game {

class DKProjectMediator;

// The banner over the mediation kit: a smart banner at the bottom, reloaded at once after every
// failed load while it is requested.
class DKBannerRunner : public IAdsStarter, public IAdsBannerRunner {
public:
    using Interfaces = Eng::Di::Interfaces<IAdsStarter, IAdsBannerRunner>;

    DKProjectMediator* mediator = nullptr;

    void Construct(DKProjectMediator* projectMediator) { mediator = projectMediator; }

    // Subscribes to the kit's banner events.
    void Start() override;
    void Request() override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    bool requested() const { return _requested; }

private:
    bool _requested = false;
    Eng::CompositeSubscription _kitEvents;
};

}  // namespace OrvikCore::Game
