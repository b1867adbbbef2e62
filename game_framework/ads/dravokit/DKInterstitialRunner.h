#pragma once

#include <memory>

#include "engine/di/Interfaces.h"
#include "engine/reactive/Observable.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/ads/IAdsInterstitialRunner.h"

namespace OrvikCore::Game {

class DKProjectMediator;

// Interstitials over the mediation kit. Its result object is made when the ads start; before
// that no run is given.
class DKInterstitialRunner : public IAdsStarter, public IAdsInterstitialRunner {
public:
    // Real seconds between the kit's show-succeeded and onOpen.
    static constexpr double kOpenDelaySeconds = 0.1;
    using Interfaces = Eng::Di::Interfaces<IAdsStarter, IAdsInterstitialRunner>;

    DKProjectMediator* mediator = nullptr;

    ~DKInterstitialRunner() override;
    void Construct(DKProjectMediator* projectMediator) { mediator = projectMediator; }

    // Subscribes to the kit's interstitial events and makes the result object.
    void Start() override;
    bool IsLoaded() override;
    InterstitialResultModel* TryRun(const std::string& placementName) override;

    InterstitialResultModel* resultModel() const { return _interstitialResultModel.get(); }

private:
    std::unique_ptr<InterstitialResultModel> _interstitialResultModel;
    Eng::CompositeSubscription _kitEvents;
    std::vector<OrvikSignals::CallbackHandle> _forwarding;
};

}  // namespace OrvikCore::Game
