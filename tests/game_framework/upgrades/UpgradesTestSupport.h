/*
 * Builds balance curves and upgrade configs in code for the upgrade tests.
 */
#pragma once

#include <memory>
#include <string>

#include "game_framework/balance/GameBalancePropertyConfig.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"

namespace UpgradesTest {

// With Plus, level 1 gives start and each further level adds step: Curve(100, 25) gives 150 at
// level 3.
inline OrvikCore::Game::GameBalancePropertyConfig Curve(double start, double step,
                                                        OrvikCore::Game::GameBalanceFormula formula,
                                                        OrvikCore::Game::GameBalancePropertyConfig::Round round = {}) {
    OrvikCore::Game::GameBalancePropertyConfig curve;
    curve.start = start;
    curve.step = step;
    curve.formula = formula;
    curve.round = round;
    return curve;
}

// Sets id, price and value only; the level limit, caption and milestones stay at their defaults
// until a test changes the returned config.
inline std::shared_ptr<OrvikCore::Game::UpgradePropertyDataConfig> MakeConfig(
    std::string id, OrvikCore::Game::GameBalancePropertyConfig price, OrvikCore::Game::GameBalancePropertyConfig value) {
    auto config = std::make_shared<OrvikCore::Game::UpgradePropertyDataConfig>();
    config->id = std::move(id);
    config->priceConfig = price;
    config->valueConfig = value;
    return config;
}

}  // namespace UpgradesTest
