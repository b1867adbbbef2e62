#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/DataConfig.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"

namespace OrvikCore::Game {

// The upgrades one upgrades window offers, in row order.
class UpgradesGroupDataConfig : public DataConfigGroup {
public:
    std::vector<std::shared_ptr<UpgradePropertyDataConfig>> propertyConfigs;

    // Some entry has exactly this id.
    bool Has(const std::string& id) const;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
