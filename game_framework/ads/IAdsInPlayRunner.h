#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// Marks a level object where an in-play ad may stand.
class InPlaySpot : public Eng::Behaviour {};

// In-play ads. Nothing implements it in this program.
class IAdsInPlayRunner {
public:
    virtual ~IAdsInPlayRunner() = default;
    virtual void Initialize() = 0;
    virtual void Run(const std::vector<InPlaySpot*>& spots) = 0;
};

}  // namespace OrvikCore::Game
