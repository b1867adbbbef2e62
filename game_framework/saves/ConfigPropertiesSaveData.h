/*
 * Declares a record of mixed-type values by key and the save property that stores it whole. Any
 * SetValue on a loaded record therefore rewrites all its values, not just the changed one.
 */
#pragma once

#include "game_framework/saves/SaveData.h"

#include <map>
#include <optional>
#include <string>

namespace OrvikCore::Game {

// Values of config properties by key, each of its own stored type.
class ConfigPropertiesInternalSaveData : public SaveData<ConfigPropertiesInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"ConfigPropertiesSaveData"};

    bool TryGetValue(const std::string& key, Eng::SaveTypedValue& value) const;
    // Taken by value so that it can be moved into the map.
    void SetValue(const std::string& key, Eng::SaveTypedValue value);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    // Empty until the first SetValue, which lookups treat as holding no keys.
    std::optional<std::map<std::string, Eng::SaveTypedValue>> _configs;
};

class ConfigPropertiesSaveData : public SavePropertyData<ConfigPropertiesInternalSaveData> {
public:
    using InternalSaveData = ConfigPropertiesInternalSaveData;
    using SavePropertyData::SavePropertyData;
    std::string_view key() const override { return "ConfigProperties"; }
};

}  // namespace OrvikCore::Game
