#pragma once

#include "game_framework/saves/CoreSaveProperties.h"

namespace OrvikCore::Game {

// Compares the version that ran last with the running one, then remembers the running one.
class LastRunAppVersionController {
public:
    void Construct(LastRunAppVersionSaveProperty* lastRunAppVersionSaveProperty);

    bool isLastRunAppVersionLower() const { return _isLastRunAppVersionLower; }

private:
    bool _isLastRunAppVersionLower = false;
};

}  // namespace OrvikCore::Game
