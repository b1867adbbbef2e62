/*
 * Stores each field of the schedule record and then dispatches the change, so setting both fields
 * on a loaded record saves and signals twice.
 */
#include "game_framework/saves/BreloPushNotificationSaveData.h"

namespace OrvikCore::Game {

void BreloPushNotificationInternalSaveData::scheduled(Eng::DateTime value) {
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

}  // namespace OrvikCore::Game
