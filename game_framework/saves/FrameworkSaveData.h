#pragma once

#include "engine/services/DateTime.h"
#include "game_framework/saves/SaveData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace OrvikCore::Game {

class BonusLevelsInternalSaveData : public SaveData<BonusLevelsInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"BonusLevelsSaveData"};

    bool IsPrompted(int index) const;
    bool IsPassed(int index) const;
    // An index already listed changes nothing: no write, no signal.
    void SetPrompted(int index);
    void SetPassed(int index);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    std::optional<std::vector<int>> _promptedIndexes;
    std::optional<std::vector<int>> _passedIndexes;
};

class BonusLevelsSaveData : public SavePropertyData<BonusLevelsInternalSaveData> {
public:
    using InternalSaveData = BonusLevelsInternalSaveData;
    using SavePropertyData::SavePropertyData;
    std::string_view key() const override { return "BonusLevels"; }
};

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

// Values of config properties by key, each of its own stored type.
class ConfigPropertiesInternalSaveData : public SaveData<ConfigPropertiesInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"ConfigPropertiesSaveData"};

    bool TryGetValue(const std::string& key, Eng::SaveTypedValue& value) const;
    void SetValue(const std::string& key, Eng::SaveTypedValue value);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    std::optional<std::map<std::string, Eng::SaveTypedValue>> _configs;
};

class ConfigPropertiesSaveData : public SavePropertyData<ConfigPropertiesInternalSaveData> {
public:
    using InternalSaveData = ConfigPropertiesInternalSaveData;
    using SavePropertyData::SavePropertyData;
    std::string_view key() const override { return "ConfigProperties"; }
};

class BreloPushNotificationInternalSaveData : public SaveData<BreloPushNotificationInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"BreloPushNotificationSaveData"};

    Eng::DateTime scheduled() const { return _scheduled; }
    void scheduled(Eng::DateTime value);
    int scheduleCount() const { return _scheduleCount; }
    void scheduleCount(int value);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    Eng::DateTime _scheduled = Eng::DateTime::MinValue();
    int _scheduleCount = 1;
};

class BreloPushNotificationSaveData : public SavePropertyData<BreloPushNotificationInternalSaveData> {
public:
    using InternalSaveData = BreloPushNotificationInternalSaveData;
    using SavePropertyData::SavePropertyData;
    std::string_view key() const override { return "BreloPushNotification"; }
};

class UpgradePropertyInternalSaveData : public SaveData<UpgradePropertyInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"UpgradePropertySaveData"};

    int level() const { return _level; }
    void level(int value);
    int milestone() const { return _milestone; }
    void milestone(int value);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    int _level = 1;
    int _milestone = 0;
};

// One upgrade's record, under the upgrade's id.
class UpgradePropertySaveData : public SavePropertyData<UpgradePropertyInternalSaveData> {
public:
    using InternalSaveData = UpgradePropertyInternalSaveData;
    UpgradePropertySaveData(std::shared_ptr<Eng::ISaveStore> store, std::string key)
        : SavePropertyData(std::move(store)), _key(std::move(key)) {}
    std::string_view key() const override { return _key; }

private:
    std::string _key;
};

}  // namespace OrvikCore::Game
