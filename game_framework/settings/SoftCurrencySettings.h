/*
 * Bundles the money options with a nested group for scattering. The switch and the start amount
 * can differ per platform; the other values are shared by all platforms.
 */
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

#include <string>
#include <vector>

namespace OrvikCore::Game {

// GameCoreSettings.softCurrency: the player's money: its switch, start amount, pieces and their scatter.
struct SoftCurrencySettings {
    // Turning enable on is not enough to configure a scatter: maxCount, radius and torque also
    // start at 0.
    struct Scatter {
        bool enable = false;
        int maxCount = 0;
        float radius = 0;
        Eng::Vector3 force;
        bool forceAbsY = false;
        float torque = 0;
        std::string vfx;
        void Fields(Eng::FieldVisitor& v);
    };
    BoolPlatformDecoupledConfig enableSoftCurrency;
    IntPlatformDecoupledConfig startAmount;
    bool splitEarnedAndCollected = false;
    Eng::AssetRef blueprint3D;
    // Empty by default, so a reader must check the size before indexing.
    std::vector<int> variantsMaxCapacity;
    bool enableMagnet = false;
    Scatter scatter;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
