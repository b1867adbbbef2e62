/*
 * Groups the channel's id, name and description in a nested struct, beside a switch that can
 * differ per platform and a shared notification model.
 */
#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/notifications/NotificationModel.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

#include <memory>
#include <string>

namespace OrvikCore::Game {

// GameCoreSettings.pushNotifications: the notification channel and the re-engagement notification.
struct PushNotificationsSettings {
    struct Android {
        std::string channelId;
        std::string channelName;
        std::string channelDescription;
        void Fields(Eng::FieldVisitor& v);
    };
    Android android;
    BoolPlatformDecoupledConfig enableBrelo;
    // Null until a model is set, and independent of enableBrelo: the switch can be on while there
    // is no model.
    std::shared_ptr<NotificationModel> breloModel;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
