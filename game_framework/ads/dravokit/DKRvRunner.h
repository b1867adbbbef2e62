#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Interfaces.h"
#include "engine/reactive/Observable.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/ads/IAdsRVRunner.h"

namespace OrvikCore::Game {

class DKProjectMediator;

// Rewarded videos over the mediation kit. A reward reaches the result before the close, so
// `isEarn` is final when the result's onClose fires. Its result object is made when the ads
// start; before that no run is given.
class DKRvRunner : public IAdsStarter, public IAdsRVRunner {
public:
    using Interfaces = Eng::Di::Interfaces<IAdsStarter, IAdsRVRunner>;

    DKProjectMediator* mediator = nullptr;

    void Construct(DKProjectMediator* projectMediator) { mediator = projectMediator; }

    // Subscribes to the kit's rewarded-video events and makes the result object.
    void Start() override;
    ConditionId AddConditionOfAvailability(std::function<bool()> condition) override;
    void RemoveConditionOfAvailability(ConditionId condition) override;
    void TryPreload() override {}
    bool IsAvailable() override;
    RVResultModel* TryRun(const std::string& placementName) override;

    RVResultModel* resultModel() const { return _rvResultModel.get(); }

private:
    // Checked in the order they were added.
    std::vector<std::pair<ConditionId, std::function<bool()>>> _rewardedAdditionalConditionsOfAvailability;
    ConditionId _lastConditionId = 0;
    std::unique_ptr<RVResultModel> _rvResultModel;
    Eng::CompositeSubscription _kitEvents;
    std::vector<OrvikSignals::CallbackHandle> _forwarding;
};

}  // namespace OrvikCore::Game
