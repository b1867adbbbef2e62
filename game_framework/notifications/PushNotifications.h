#pragma once

#include "engine/di/Interfaces.h"
#include "game_framework/controllers/CoreController.h"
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
class AndroidNotificationsHandler : public CoreController, public IPushNotificationsHandler {
public:
    using Interfaces = Eng::Di::Interfaces<IPushNotificationsHandler>;

    // Reads the channel of GameCoreSettings.
    AndroidNotificationsHandler();
    explicit AndroidNotificationsHandler(const GameCoreSettings::PushNotifications::Android& channel);

    // Registers the channel.
    void Construct() override;

    void Schedule(const NotificationModel& model, Eng::DateTime fireTime) override;
    void Cancel(const NotificationModel& model) override;
    bool IsTappedOnAnyNotification() override;
    bool IsTappedOnNotification(const NotificationModel& model) override;

    Eng::ILocalNotifications* notifications = nullptr;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    GameCoreSettings::PushNotifications::Android _channel;
};

// Re-arms one re-engagement notification at every start: count × 24 hours ahead, the count
// rising by one at each start that comes after the armed time, until it passes 5.
class BreloPushNotificationScheduler : public CoreController {
public:
    // Takes the notification of GameCoreSettings.
    BreloPushNotificationScheduler();
    explicit BreloPushNotificationScheduler(std::shared_ptr<NotificationModel> model);

    // Cancels what an earlier start armed, then arms anew.
    void Construct() override;
    void Schedule();

    IPushNotificationsHandler* pushNotificationsHandler = nullptr;
    BreloPushNotificationSaveData* saveData = nullptr;
    Eng::IClock* clock = nullptr;
    std::shared_ptr<NotificationModel> model;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
