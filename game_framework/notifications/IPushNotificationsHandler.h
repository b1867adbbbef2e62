#pragma once

#include "engine/services/LocalNotifications.h"
#include "game_framework/notifications/NotificationModel.h"

namespace OrvikCore::Game {

// The platform's local notifications as the framework uses them.
class IPushNotificationsHandler {
public:
    virtual ~IPushNotificationsHandler() = default;
    virtual void Schedule(const NotificationModel& model, Eng::DateTime fireTime) = 0;
    virtual void Cancel(const NotificationModel& model) = 0;
    virtual bool IsTappedOnAnyNotification() = 0;
    virtual bool IsTappedOnNotification(const NotificationModel& model) = 0;
};

}  // namespace OrvikCore::Game
