#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace OrvikCore::Game {

// Flies `amount` icons of the screen area registered under `areaId` from one world point to
// another and calls `onComplete` once the last one has arrived. The flying-icons presenter
// answers it; callers that find none bound go on at once.
class IFlyingBunchIconsSpawner {
public:
    virtual ~IFlyingBunchIconsSpawner() = default;
    virtual void Spawn(const std::string& areaId, int amount, const Eng::Vector3& start, const Eng::Vector3& end,
                       std::function<void()> onComplete) = 0;
};

}  // namespace OrvikCore::Game
