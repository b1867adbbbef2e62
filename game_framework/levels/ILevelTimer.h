#pragma once

#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// A countdown of whole seconds for timed levels.
class ILevelTimer {
public:
    virtual ~ILevelTimer() = default;
    virtual int sec() const = 0;
    virtual void sec(int value) = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual OrvikSignals::TheSignal<>& onComplete() = 0;
};

}  // namespace OrvikCore::Game
