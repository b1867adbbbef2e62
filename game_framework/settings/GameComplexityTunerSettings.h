#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/complexity/UserRank.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

#include <vector>

namespace OrvikCore::Game {

// GameCoreSettings.gameComplexityTuner: the difficulty tuner's switch, fail penalty and rank table.
struct GameComplexityTunerSettings {
    // The highest bias of a rank; the table ascends by maxBias and reaches 1.
    struct RankToBias {
        UserRank rank = UserRank::None;
        float maxBias = 0;
        void Fields(Eng::FieldVisitor& v);
    };
    BoolPlatformDecoupledConfig enable;
    FloatPlatformDecoupledConfig levelFailReduction{0.25f};
    std::vector<RankToBias> rankToBias;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
