#pragma once

#include <memory>

#include "game_framework/models/CoreModel.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"

namespace OrvikSDK::Modules::IdleArcade {

// How often the money suitcase shows up and what it grants.
class MoneySuitcaseModel : public OrvikCore::Game::CoreModel {
public:
    MoneySuitcaseModel(int appearRate,
                       std::shared_ptr<OrvikCore::Game::UpgradePropertyDataConfig> rewardAmountUpgradeConfig,
                       int rewardAmountLevel)
        : appearRate(appearRate), rewardAmountUpgradeConfig(std::move(rewardAmountUpgradeConfig)),
          rewardAmountLevel(rewardAmountLevel) {}

    // Seconds of play between appearances.
    int appearRate = 60;
    std::shared_ptr<OrvikCore::Game::UpgradePropertyDataConfig> rewardAmountUpgradeConfig;
    int rewardAmountLevel = 1;

    // The value curve of the reward upgrade at the reward level, truncated; 0 without a curve.
    int reward() const {
        return rewardAmountUpgradeConfig ? rewardAmountUpgradeConfig->valueConfig.CalculateToInt(rewardAmountLevel) : 0;
    }
};

}  // namespace OrvikSDK::Modules::IdleArcade
