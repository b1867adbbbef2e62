/*
 * Lists a group's configs as a visited field and answers by linear search whether an id is among
 * them; null entries are skipped, and an empty group gives false.
 */
#include "game_framework/upgrades/UpgradesGroupDataConfig.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UpgradesGroupDataConfig);

bool UpgradesGroupDataConfig::Has(const std::string& id) const {
    return std::any_of(propertyConfigs.begin(), propertyConfigs.end(),
                       [&id](const auto& config) { return config && config->id == id; });
}

void UpgradesGroupDataConfig::Fields(Eng::FieldVisitor& v) { v.Field("propertyConfigs", propertyConfigs); }

}  // namespace OrvikCore::Game
