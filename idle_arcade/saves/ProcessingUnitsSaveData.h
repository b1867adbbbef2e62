#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_framework/saves/SaveData.h"

namespace OrvikSDK::Modules::IdleArcade {

// What stands at each unit of a row, by unit index: visitors and products. The lists are absent
// until first written; a row writes every index from 0 upward in one pass.
class ProcessingUnitsInternalSaveData : public OrvikCore::Game::SaveData<ProcessingUnitsInternalSaveData> {
public:
    static constexpr OrvikCore::Game::SaveStoreAlias saveStoreAlias{"ProcessingUnitsSaveData"};

    // 0 for a negative index, a missing list or an index past its end.
    int GetVisitorsAmount(int index) const { return Get(_visitorsAmount, index); }
    int GetProductsAmount(int index) const { return Get(_productsAmount, index); }
    // Overwrites the index, or appends at the index equal to the length; then writes the record.
    void SetVisitorsAmount(int index, int value) { Set(_visitorsAmount, index, value); }
    void SetProductsAmount(int index, int value) { Set(_productsAmount, index, value); }

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    static int Get(const std::optional<std::vector<int>>& list, int index);
    void Set(std::optional<std::vector<int>>& list, int index, int value);

    std::optional<std::vector<int>> _visitorsAmount;
    std::optional<std::vector<int>> _productsAmount;
};

class ProcessingUnitsSaveData : public OrvikCore::Game::SavePropertyData<ProcessingUnitsInternalSaveData> {
public:
    using InternalSaveData = ProcessingUnitsInternalSaveData;

    ProcessingUnitsSaveData(std::shared_ptr<Eng::ISaveStore> store, std::string key)
        : SavePropertyData(std::move(store)), _key(std::move(key)) {}
    std::string_view key() const override { return _key; }

private:
    std::string _key;
};

}  // namespace OrvikSDK::Modules::IdleArcade
