#pragma once

#include "engine/reactive/Observable.h"

namespace OrvikCore::Game {

// The current step of a row of steps (a level of a season, a stage of a level) and how many
// steps there are. Observers hear the current value when they subscribe and every change after.
class StepModel {
public:
    StepModel() = default;
    StepModel(int step, int total) : step(step), total(total) {}

    Eng::ReactiveProperty<int> step{0};
    Eng::ReactiveProperty<int> total{0};
};

}  // namespace OrvikCore::Game
