/*
 * Implements the lookups, setters and stored field lists of the framework's save records. Setters
 * change the field in memory first and call DispatchChange last, because that call saves the
 * record as it then stands. The optional containers come into being at their first write, so
 * lookups must handle an absent one.
 */
#include "game_framework/saves/FrameworkSaveData.h"

#include <algorithm>

namespace OrvikCore::Game {
namespace {

// The presence test comes first, as an empty optional must not be dereferenced.
bool Lists(const std::optional<std::vector<int>>& list, int index) {
    return list && std::find(list->begin(), list->end(), index) != list->end();
}

// False when the index was listed already.
bool AddOnce(std::optional<std::vector<int>>& list, int index) {
    if (!list) list.emplace();
    if (std::find(list->begin(), list->end(), index) != list->end()) return false;
    // Reached only for a new index, so the list never holds one twice.
    list->push_back(index);
    return true;
}

}  // namespace

bool BonusLevelsInternalSaveData::IsPrompted(int index) const { return Lists(_promptedIndexes, index); }
bool BonusLevelsInternalSaveData::IsPassed(int index) const { return Lists(_passedIndexes, index); }

void BonusLevelsInternalSaveData::SetPrompted(int index) {
    // Prompting index 4 twice dispatches once; the passed list is not touched.
    if (AddOnce(_promptedIndexes, index)) DispatchChange();
}

void BonusLevelsInternalSaveData::SetPassed(int index) {
    if (AddOnce(_passedIndexes, index)) DispatchChange();
}

void BonusLevelsInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) {
    f.Field("_promptedIndexes", _promptedIndexes);
    f.Field("_passedIndexes", _passedIndexes);
}

bool BoostersInternalSaveData::Has(const std::string& boosterId) const {
    // True also for a booster whose stored amount is 0.
    return _boostersAmount && _boostersAmount->contains(boosterId);
}

int BoostersInternalSaveData::GetAmount(const std::string& boosterId) const {
    // No map yet and no entry for the id both read as 0, and neither read creates an entry.
    if (!_boostersAmount) return 0;
    const auto it = _boostersAmount->find(boosterId);
    return it == _boostersAmount->end() ? 0 : it->second;
}

void BoostersInternalSaveData::SetAmount(const std::string& boosterId, int value) {
    // The map must exist before the subscript below, which adds a missing id or overwrites the old
    // amount.
    if (!_boostersAmount) _boostersAmount.emplace();
    (*_boostersAmount)[boosterId] = value;
    DispatchChange();
}

void BoostersInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) { f.Field("_boostersAmount", _boostersAmount); }

bool ConfigPropertiesInternalSaveData::TryGetValue(const std::string& key, Eng::SaveTypedValue& value) const {
    if (_configs) {
        if (const auto it = _configs->find(key); it != _configs->end()) {
            value = it->second;
            return true;
        }
    }
    // Clears whatever the caller had in the output, so only the return value tells a miss from a
    // find.
    value = {};
    return false;
}

void ConfigPropertiesInternalSaveData::SetValue(const std::string& key, Eng::SaveTypedValue value) {
    if (!_configs) _configs.emplace();
    (*_configs)[key] = std::move(value);
    DispatchChange();
}

void ConfigPropertiesInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) { f.Field("_configs", _configs); }

void BreloPushNotificationInternalSaveData::scheduled(Eng::DateTime value) {
    // Stored without comparing to the old value, so an equal time dispatches too.
    _scheduled = value;
    DispatchChange();
}

void BreloPushNotificationInternalSaveData::scheduleCount(int value) {
    _scheduleCount = value;
    DispatchChange();
}

void BreloPushNotificationInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) {
    f.Field("_scheduled", _scheduled);
    f.Field("_scheduleCount", _scheduleCount);
}

void UpgradePropertyInternalSaveData::level(int value) {
    // Must precede the dispatch, or the old level would be what gets written.
    _level = value;
    DispatchChange();
}

void UpgradePropertyInternalSaveData::milestone(int value) {
    _milestone = value;
    DispatchChange();
}

// These names identify the stored fields, so renaming one would part it from records already
// saved.
void UpgradePropertyInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) {
    f.Field("_level", _level);
    f.Field("_milestone", _milestone);
}

}  // namespace OrvikCore::Game
