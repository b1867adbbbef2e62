/*
 * Keeps one upgrade's progress: the inner class holds level and milestone and announces changes
 * from its setters, while the outer class ties such a record to a key given at construction.
 */
#pragma once

#include "game_framework/saves/SaveData.h"

#include <memory>
#include <string>

namespace OrvikCore::Game {

class UpgradePropertyInternalSaveData : public SaveData<UpgradePropertyInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"UpgradePropertySaveData"};

    int level() const { return _level; }
    void level(int value);
    int milestone() const { return _milestone; }
    void milestone(int value);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    // A fresh record stands at level 1 with milestone 0.
    int _level = 1;
    int _milestone = 0;
};

// One upgrade's record, under the upgrade's id.
class UpgradePropertySaveData : public SavePropertyData<UpgradePropertyInternalSaveData> {
public:
    using InternalSaveData = UpgradePropertyInternalSaveData;
    UpgradePropertySaveData(std::shared_ptr<Eng::ISaveStore> store, std::string key)
        : SavePropertyData(std::move(store)), _key(std::move(key)) {}
    // The view points into _key, so it must not outlive this property.
    std::string_view key() const override { return _key; }

private:
    std::string _key;
};

}  // namespace OrvikCore::Game
