#pragma once

#include "game_framework/saves/SaveData.h"

#include <map>
#include <optional>
#include <string>

namespace OrvikCore::Game {

// The amount of each booster, by booster id.
class BoostersInternalSaveData : public SaveData<BoostersInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"BoostersSaveData"};

    bool Has(const std::string& boosterId) const;
    int GetAmount(const std::string& boosterId) const;
    // Writes and signals also when the amount is unchanged.
    void SetAmount(const std::string& boosterId, int value);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    std::optional<std::map<std::string, int>> _boostersAmount;
};

class BoostersSaveData : public SavePropertyData<BoostersInternalSaveData> {
public:
    using InternalSaveData = BoostersInternalSaveData;
    using SavePropertyData::SavePropertyData;
    std::string_view key() const override { return "BoostersSaveData"; }
};

}  // namespace OrvikCore::Game
