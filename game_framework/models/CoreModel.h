#pragma once

#include <cstdint>

#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Base of models: one change signal carrying a change code chosen by the model (0: a generic change).
class CoreModel {
public:
    virtual ~CoreModel() = default;

    OrvikSignals::TheSignalUint onChange;

    void DispatchChange() { DispatchChange(0); }
    void DispatchChange(std::uint32_t code) { onChange.Dispatch(code); }
};

}  // namespace OrvikCore::Game
