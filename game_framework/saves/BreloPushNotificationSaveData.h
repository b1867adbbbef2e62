/*
 * Declares a two-field schedule record and the save property that holds it under one key. Getter
 * and setter share a name: scheduled() reads, while scheduled(value) stores and dispatches.
 */
#pragma once

#include "engine/services/DateTime.h"
#include "game_framework/saves/SaveData.h"

namespace OrvikCore::Game {

// The re-engagement notification's schedule: when it is due, and its count.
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
    // Starts at 1, so a fresh record does not read as zero.
    int _scheduleCount = 1;
};

class BreloPushNotificationSaveData : public SavePropertyData<BreloPushNotificationInternalSaveData> {
public:
    using InternalSaveData = BreloPushNotificationInternalSaveData;
    using SavePropertyData::SavePropertyData;
    // Finds the record in the store; the alias above names its type instead, and the two strings
    // differ.
    std::string_view key() const override { return "BreloPushNotification"; }
};

}  // namespace OrvikCore::Game
