/*
 * Hands the notification settings to a field visitor in two levels: the outer Fields names the
 * android group, whose own Fields names the channel's texts.
 */
#include "game_framework/settings/PushNotificationsSettings.h"

namespace OrvikCore::Game {

void PushNotificationsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("android", android);
    v.Field("enableBrelo", enableBrelo);
    v.Field("breloModel", breloModel);
}

void PushNotificationsSettings::Android::Fields(Eng::FieldVisitor& v) {
    v.Field("channelId", channelId);
    v.Field("channelName", channelName);
    v.Field("channelDescription", channelDescription);
}

}  // namespace OrvikCore::Game
