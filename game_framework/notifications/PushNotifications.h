#pragma once

#include "engine/di/Interfaces.h"
#include "engine/services/Clock.h"
#include "engine/services/LocalNotifications.h"
#include "game_framework/notifications/NotificationModel.h"
#include "game_framework/saves/FrameworkSaveData.h"
#include "game_framework/settings/GameCoreSettings.h"

#include <memory>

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

// Sends every notification on the channel named in the settings, registered at injection.
class AndroidNotificationsHandler : public IPushNotificationsHandler {
public:
    using Interfaces = Eng::Di::Interfaces<IPushNotificationsHandler>;

    // Reads the channel of GameCoreSettings.
    AndroidNotificationsHandler();
    explicit AndroidNotificationsHandler(const GameCoreSettings::PushNotifications::Android& channel);

    void Construct(Eng::ILocalNotifications* notifications);

    void Schedule(const NotificationModel& model, Eng::DateTime fireTime) override;
    void Cancel(const NotificationModel& model) override;
    bool IsTappedOnAnyNotification() override;
    bool IsTappedOnNotification(const NotificationModel& model) override;

private:
    GameCoreSettings::PushNotifications::Android _channel;
    Eng::ILocalNotifications* _notifications = nullptr;
};

// Re-arms one re-engagement notification at every start: count × 24 hours ahead, the count
// rising by one at each start that comes after the armed time, until it passes 5.
class BreloPushNotificationScheduler {
public:
    // Takes the notification of GameCoreSettings.
    BreloPushNotificationScheduler();
    explicit BreloPushNotificationScheduler(std::shared_ptr<NotificationModel> model);

    void Construct(IPushNotificationsHandler* pushNotificationsHandler, BreloPushNotificationSaveData* saveData,
                   Eng::IClock* clock);

    void Schedule();

private:
    std::shared_ptr<NotificationModel> _model;
    IPushNotificationsHandler* _pushNotificationsHandler = nullptr;
    BreloPushNotificationSaveData* _saveData = nullptr;
    Eng::IClock* _clock = nullptr;
};

}  // namespace OrvikCore::Game
