#pragma once

#include "engine/scene/Component.h"

#include <utility>

namespace OrvikCore::Game {

// Tells the tuner how well a won level went: points achieved and points possible.
class IWatcherGameComplexityTuner {
public:
    virtual ~IWatcherGameComplexityTuner() = default;
    virtual std::pair<float, float> GetPoints() = 0;
};

// Markers for watchers that count touches.
class CanBeTouchedGCT : public Eng::Component {};
class ShouldNotBeTouchedGCT : public Eng::Component {};

}  // namespace OrvikCore::Game
