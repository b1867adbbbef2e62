#pragma once

#include <string>

#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

class BoosterDataConfig;

// Applies one booster's effect. The game binds its runners; a booster without one cannot run.
class IBoosterRunner {
public:
    virtual ~IBoosterRunner() = default;
    virtual const std::string& id() const = 0;
    // Dispatched when IsAvailable() changes.
    virtual OrvikSignals::TheSignalBool& onActivityChange() = 0;
    virtual bool IsAvailable() = 0;
    // Applies the effect once.
    virtual void Run(const BoosterDataConfig& config) = 0;
};

}  // namespace OrvikCore::Game
