#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/text/EnumNames.h"
#include "game_framework/levels/StoryLevelsCollection.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

#include <memory>

namespace OrvikCore::Game {

// GameCoreSettings.levels: the story levels, how they loop, and the level features' switches.
struct LevelsSettings {
    enum class LoopType { Repeat = 0, RandomAfterFirst = 1 };
    // The collection this game plays; every level of it is loopable.
    std::shared_ptr<SimpleStoryLevelsCollection> storyLevelsCollection;
    PlatformDecoupledConfig<LoopType> levelsLoop;
    BoolPlatformDecoupledConfig enableSkip;
    BoolPlatformDecoupledConfig enableLevelProgress;
    BoolPlatformDecoupledConfig enableSeasons;
    BoolPlatformDecoupledConfig useTotalLevelNumWithSeasons{true};
    BoolPlatformDecoupledConfig resetProgressOfLoopedLevels;
    StringPlatformDecoupledConfig resetProgressForAppVersion;
    IntPlatformDecoupledConfig resetProgressToLevel{-1};
    void Fields(Eng::FieldVisitor& v);
};

ENG_ENUM_NAMES(LevelsSettings::LoopType, Repeat, RandomAfterFirst)

}  // namespace OrvikCore::Game
