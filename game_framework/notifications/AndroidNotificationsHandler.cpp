/*
 * Turns a NotificationModel into a local notification on Android, by way of the injected
 * notification service. Construct registers one channel from the settings and Schedule sends on
 * that channel, so Construct has to run first. The model's android.id ties the calls together:
 * Schedule sends under it, Cancel withdraws by it, and the tap check compares it with the id the
 * app was opened from.
 */
#include "game_framework/notifications/AndroidNotificationsHandler.h"

namespace OrvikCore::Game {
namespace {

constexpr int kDefaultImportance = 3;

}  // namespace

AndroidNotificationsHandler::AndroidNotificationsHandler()
    : AndroidNotificationsHandler(GameCoreSettings::def().pushNotifications.android) {}

AndroidNotificationsHandler::AndroidNotificationsHandler(const GameCoreSettings::PushNotifications::Android& channel)
    : _channel(channel) {}

void AndroidNotificationsHandler::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(notifications);
}

// Android drops a notification whose channel was never registered, so this comes before the first
// Schedule.
void AndroidNotificationsHandler::Construct() {
    Eng::NotificationChannel channel;
    channel.id = _channel.channelId;
    channel.name = _channel.channelName;
    channel.description = _channel.channelDescription;
    channel.importance = kDefaultImportance;
    notifications->RegisterChannel(channel);
}

void AndroidNotificationsHandler::Schedule(const NotificationModel& model, Eng::DateTime fireTime) {
    Eng::LocalNotification notification;
    notification.title = model.android.title;
    notification.text = model.android.text;
    notification.smallIcon = model.android.smallIcon;
    notification.largeIcon = model.android.largeIcon;
    notification.color = model.android.smallIconColor;
    notification.fireTime = fireTime;
    notifications->SendNotification(notification, _channel.channelId, model.android.id);
}

void AndroidNotificationsHandler::Cancel(const NotificationModel& model) {
    notifications->CancelNotification(model.android.id);
}

bool AndroidNotificationsHandler::IsTappedOnAnyNotification() {
    return notifications->OpenedFromNotification().has_value();
}

bool AndroidNotificationsHandler::IsTappedOnNotification(const NotificationModel& model) {
    const std::optional<int> opened = notifications->OpenedFromNotification();
    // The optional is tested first because an empty one must not be dereferenced. Opened from id
    // 7, a model with id 7 gives true and one with id 8 false.
    return opened && *opened == model.android.id;
}

}  // namespace OrvikCore::Game
