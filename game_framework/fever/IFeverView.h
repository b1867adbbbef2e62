/*
 * Lets the meter's controller report amount, range and state without knowing how they are
 * displayed.
 */
#pragma once

#include "game_framework/fever/FeverState.h"

namespace OrvikCore::Game {

class IFeverView {
public:
    virtual ~IFeverView() = default;
    virtual void SetAmount(float value, float min, float max) = 0;
    virtual void SetState(FeverState state) = 0;
};

}  // namespace OrvikCore::Game
