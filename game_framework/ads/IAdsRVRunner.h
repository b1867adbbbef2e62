#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game_framework/ads/RVResultModel.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Shows rewarded videos. A failed show fires onFail; a granted reward sets the result's isEarn and
// earnAmount and fires onEarn before onClose.
class IAdsRVRunner {
public:
    // Names a condition so it can be removed again (callables cannot be compared in C++).
    using ConditionId = std::uint64_t;

    virtual ~IAdsRVRunner() = default;
    OrvikSignals::TheSignal<> onRun;
    OrvikSignals::TheSignal<> onOpen;
    OrvikSignals::TheSignalInt onEarn;
    OrvikSignals::TheSignal<> onFail;
    OrvikSignals::TheSignal<> onClose;
    OrvikSignals::TheSignalBool onAvailabilityChange;

    virtual ConditionId AddConditionOfAvailability(std::function<bool()> condition) = 0;
    virtual void RemoveConditionOfAvailability(ConditionId condition) = 0;
    virtual void TryPreload() = 0;
    // Every added condition holds and a video is ready.
    virtual bool IsAvailable() = 0;
    // The runner's result object, reset for this run; null when IsAvailable() is false.
    virtual RVResultModel* TryRun(const std::string& placementName) = 0;
};

}  // namespace OrvikCore::Game
