#pragma once

#include <memory>
#include <string>

#include "game_framework/saves/SaveData.h"

namespace OrvikSDK::Modules::IdleArcade {

// A unit row's progress: how many units of its money part are bought, how many of its rewarded
// places, and what has been paid towards the unit at the open place. Each setter writes at once.
class UnitBuyableAndInteractInternalSaveData : public OrvikCore::Game::SaveData<UnitBuyableAndInteractInternalSaveData> {
public:
    static constexpr OrvikCore::Game::SaveStoreAlias saveStoreAlias{"UnitBuyableAndInteractSaveData"};

    int openAmount() const { return _openAmount; }
    int rvBoughtAmount() const { return _rvBoughtAmount; }
    int payed() const { return _payed; }
    void openAmount(int value);
    void rvBoughtAmount(int value);
    void payed(int value);
    // The first run's open amount; not written.
    void SetDefaultOpenAmount(int value) { _openAmount = value; }

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    int _openAmount = 0;
    int _rvBoughtAmount = 0;
    int _payed = 0;
};

class UnitBuyableAndInteractSaveData : public OrvikCore::Game::SavePropertyData<UnitBuyableAndInteractInternalSaveData> {
public:
    using InternalSaveData = UnitBuyableAndInteractInternalSaveData;

    UnitBuyableAndInteractSaveData(std::shared_ptr<Eng::ISaveStore> store, std::string key, int defaultOpenAmount)
        : SavePropertyData(std::move(store)), _key(std::move(key)), _defaultOpenAmount(defaultOpenAmount) {}
    std::string_view key() const override { return _key; }

    std::shared_ptr<InternalSaveData> CreateDefault() override {
        auto record = std::make_shared<InternalSaveData>();
        record->SetDefaultOpenAmount(_defaultOpenAmount);
        return record;
    }

private:
    std::string _key;
    int _defaultOpenAmount;
};

}  // namespace OrvikSDK::Modules::IdleArcade
