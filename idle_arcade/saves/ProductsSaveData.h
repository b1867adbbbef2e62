#pragma once

#include <map>
#include <optional>
#include <string>

#include "game_framework/saves/SaveData.h"

namespace OrvikSDK::Modules::IdleArcade {

// The amounts of the limited product kinds, by product id. A fresh record has no map.
class ProductsInternalSaveData : public OrvikCore::Game::SaveData<ProductsInternalSaveData> {
public:
    static constexpr OrvikCore::Game::SaveStoreAlias saveStoreAlias{"ProductsSaveData"};

    // Writes the whole record and announces the change.
    void SetAmount(const std::string& id, int value);
    // 0 when nothing is stored for the id.
    int GetAmount(const std::string& id) const;

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    std::optional<std::map<std::string, int>> _amount;
};

class ProductsSaveData : public OrvikCore::Game::SavePropertyData<ProductsInternalSaveData> {
public:
    using InternalSaveData = ProductsInternalSaveData;

    ProductsSaveData(std::shared_ptr<Eng::ISaveStore> store, std::string key)
        : SavePropertyData(std::move(store)), _key(std::move(key)) {}
    std::string_view key() const override { return _key; }

private:
    std::string _key;
};

}  // namespace OrvikSDK::Modules::IdleArcade
