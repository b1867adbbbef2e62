#pragma once

#include <memory>

#include "engine/data/FieldVisitor.h"
#include "game_framework/levels/StoryLevelsCollection.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.bonusLevels: when bonus levels are offered, and which. `interval` is 1 or more;
// 0 offers no dialog ever.
struct BonusLevelsSettings {
    BoolPlatformDecoupledConfig enable;
    IntPlatformDecoupledConfig startFrom{10};
    IntPlatformDecoupledConfig interval{10};
    // The bonus levels by bonus index; every one loops.
    std::shared_ptr<SimpleStoryLevelsCollection> collection;
    BoolPlatformDecoupledConfig playThroughRV;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
