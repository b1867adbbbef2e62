/*
 * Holds both ends of local notifications: a handler that passes models on to the Android service,
 * and a scheduler that decides when one particular model is due. The scheduler knows the handler
 * only through its interface. At a start, Construct cancels the pending notification, Schedule
 * works out the next time from the saved record, and the handler sends it on the channel it
 * registered in its own Construct.
 */
#include "game_framework/notifications/PushNotifications.h"

#include "engine/core/Debug.h"

#include <string>

namespace OrvikCore::Game {
namespace {

// Highest saved count that still arms a notification; a count of 6 stops the series.
constexpr int kMaxScheduleCount = 5;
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

// The channel has to exist before a notification names it, or Android won't show that
// notification.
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
    // The id sent here is the one Cancel and IsTappedOnNotification use later, so two models
    // sharing an id can't be told apart.
    notifications->SendNotification(notification, _channel.channelId, model.android.id);
}

void AndroidNotificationsHandler::Cancel(const NotificationModel& model) {
    notifications->CancelNotification(model.android.id);
}

bool AndroidNotificationsHandler::IsTappedOnAnyNotification() {
    return notifications->OpenedFromNotification().has_value();
}

// False when the app wasn't opened from a notification; the empty result is kept apart from id 0,
// which is a model's default.
bool AndroidNotificationsHandler::IsTappedOnNotification(const NotificationModel& model) {
    const std::optional<int> opened = notifications->OpenedFromNotification();
    return opened && *opened == model.android.id;
}

BreloPushNotificationScheduler::BreloPushNotificationScheduler()
    : BreloPushNotificationScheduler(GameCoreSettings::def().pushNotifications.breloModel) {}

BreloPushNotificationScheduler::BreloPushNotificationScheduler(std::shared_ptr<NotificationModel> model)
    : model(std::move(model)) {}

void BreloPushNotificationScheduler::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(pushNotificationsHandler)(saveData)(clock);
}

void BreloPushNotificationScheduler::Construct() {
    if (!model) {
        Eng::Debug::LogError("GameCoreSettings has no breloModel; no Brelo Push Notification is scheduled.");
        return;
    }
    // Must precede Schedule, since cancelling by the same id afterwards would remove the new
    // notification.
    pushNotificationsHandler->Cancel(*model);
    Schedule();
}

void BreloPushNotificationScheduler::Schedule() {
    if (!model) return;
    const auto record = saveData->value();
    int count = record->scheduleCount();
    // Tested before it is raised, so the last delay is 6 × 24 hours.
    if (count > kMaxScheduleCount) {
        Eng::Debug::Log("Reached max amount of Brelo Push Notification. No more again!");
        return;
    }
    const Eng::DateTime now = clock->Now();
    // The count rises only when an armed time has passed. With 3 saved and that time an hour ago,
    // it becomes 4 and the delay 96 hours; an hour before that time, it stays 3 and 72 hours are
    // counted from now.
    if (record->scheduled() != Eng::DateTime::MinValue() && now > record->scheduled()) {
        ++count;
        record->scheduleCount(count);
    }
    const Eng::DateTime fireTime = now.AddHours(count * 24);
    // Saved so that the next start can tell whether this time has passed.
    record->scheduled(fireTime);
    pushNotificationsHandler->Schedule(*model, fireTime);
    Eng::Debug::Log("Brelo PN scheduled: " + fireTime.ToString() + ". Will trigger " + std::to_string(count * 24) +
                    " hours from now.");
}

}  // namespace OrvikCore::Game
