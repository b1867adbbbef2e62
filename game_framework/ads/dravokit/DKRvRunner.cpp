/*
 * Passes rewarded-video events from the kit to the runner's signals and on to one result object
 * reused at every run. Start wires this path; TryRun resets the result, announces the run and then
 * asks the kit to show. Availability joins the game's own conditions with the kit's answer, and
 * TryRun checks it again itself.
 */
#include "game_framework/ads/dravokit/DKRvRunner.h"

#include <algorithm>

#include "engine/services/Dravokit.h"

namespace OrvikCore::Game {

void DKRvRunner::Start() {
    Eng::DravokitRewardedVideoEvents& events = Eng::Dravokit::Events().rewardedVideo;
    _kitEvents.Add(events.onClicked.Add([] {}));
    _kitEvents.Add(events.onClosed.Add([this](const std::string&) { onClose.Dispatch(); }));
    _kitEvents.Add(events.onAvailabilityChanged.Add(
        [this](bool available, const std::string&) { onAvailabilityChange.Dispatch(available); }));
    _kitEvents.Add(events.onStarted.Add([this](const std::string&) { onOpen.Dispatch(); }));
    _kitEvents.Add(events.onEnded.Add([] {}));
    _kitEvents.Add(events.onRewarded.Add([this](const Eng::DravokitReward& reward) { onEarn.Dispatch(reward.amount); }));
    _kitEvents.Add(events.onShowFailed.Add([this](const std::string&) { onFail.Dispatch(); }));

    _rvResultModel = std::make_unique<RVResultModel>();
    RVResultModel* result = _rvResultModel.get();
    _forwarding.push_back(onRun.On([result] { result->onRun.Dispatch(); }));
    _forwarding.push_back(onOpen.On([result] { result->onOpen.Dispatch(); }));
    _forwarding.push_back(onFail.On([result] { result->onFail.Dispatch(); }));
    _forwarding.push_back(onClose.On([result] { result->onClose.Dispatch(); }));
    // The outcome is written before the result's onEarn goes out, so its handlers can read it: a
    // reward of 10 turns earnAmount from -1 into 10.
    _forwarding.push_back(onEarn.On([result](int amount) {
        result->isEarn = true;
        result->earnAmount = amount;
        result->onEarn.Dispatch();
    }));
}

IAdsRVRunner::ConditionId DKRvRunner::AddConditionOfAvailability(std::function<bool()> condition) {
    // Ids count up from 1 and aren't given out again after a removal, so an old id can't remove a
    // newer condition.
    _rewardedAdditionalConditionsOfAvailability.emplace_back(++_lastConditionId, std::move(condition));
    return _lastConditionId;
}

void DKRvRunner::RemoveConditionOfAvailability(ConditionId condition) {
    auto& conditions = _rewardedAdditionalConditionsOfAvailability;
    const auto found = std::find_if(conditions.begin(), conditions.end(),
                                    [condition](const auto& entry) { return entry.first == condition; });
    // An unknown or already removed id changes nothing.
    if (found != conditions.end()) conditions.erase(found);
}

bool DKRvRunner::IsAvailable() {
    // The first false ends the check before the kit is asked. A condition must be callable and
    // must not add or remove conditions itself, since that would invalidate this loop over the
    // vector.
    for (const auto& [id, condition] : _rewardedAdditionalConditionsOfAvailability)
        if (!condition()) return false;
    return Eng::Dravokit::IsRewardedVideoAvailable();
}

RVResultModel* DKRvRunner::TryRun(const std::string& placementName) {
    if (!IsAvailable() || !_rvResultModel) return nullptr;
    // Clears the last run's outcome and subscriptions, so callers subscribe anew on the pointer
    // returned from each run.
    _rvResultModel->Reset();
    onRun.Dispatch();
    Eng::Dravokit::ShowRewardedVideo(placementName);
    return _rvResultModel.get();
}

}  // namespace OrvikCore::Game
