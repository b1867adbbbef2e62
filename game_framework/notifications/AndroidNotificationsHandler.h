/*
 * Puts Android's local notifications behind the framework's handler interface. The constructor
 * takes the channel settings, Inject supplies the service, and Construct needs both; scheduling
 * comes after that.
 */
#pragma once

#include "engine/di/Interfaces.h"
#include "engine/services/LocalNotifications.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/notifications/IPushNotificationsHandler.h"
#include "game_framework/notifications/NotificationModel.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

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

    // Null until Inject has run, and every method of the interface goes through it.
    Eng::ILocalNotifications* notifications = nullptr;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    // Held by value, so a later change to the settings passed in doesn't reach this handler.
    GameCoreSettings::PushNotifications::Android _channel;
};

}  // namespace OrvikCore::Game
