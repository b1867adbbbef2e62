#include "game_framework/notifications/PushNotifications.h"

#include "engine/core/Debug.h"

#include <string>

namespace OrvikCore::Game {
namespace {

constexpr int kMaxScheduleCount = 5;
constexpr int kDefaultImportance = 3;

}  // namespace

AndroidNotificationsHandler::AndroidNotificationsHandler()
    : AndroidNotificationsHandler(GameCoreSettings::def().pushNotifications.android) {}

AndroidNotificationsHandler::AndroidNotificationsHandler(const GameCoreSettings::PushNotifications::Android& channel)
    : _channel(channel) {}

void AndroidNotificationsHandler::Construct(Eng::ILocalNotifications* notifications) {
    _notifications = notifications;
    Eng::NotificationChannel channel;
    channel.id = _channel.channelId;
    channel.name = _channel.channelName;
    channel.description = _channel.channelDescription;
    channel.importance = kDefaultImportance;
    _notifications->RegisterChannel(channel);
}

void AndroidNotificationsHandler::Schedule(const NotificationModel& model, Eng::DateTime fireTime) {
    Eng::LocalNotification notification;
    notification.title = model.android.title;
    notification.text = model.android.text;
    notification.smallIcon = model.android.smallIcon;
    notification.largeIcon = model.android.largeIcon;
    notification.color = model.android.smallIconColor;
    notification.fireTime = fireTime;
    _notifications->SendNotification(notification, _channel.channelId, model.android.id);
}

void AndroidNotificationsHandler::Cancel(const NotificationModel& model) {
    _notifications->CancelNotification(model.android.id);
}

bool AndroidNotificationsHandler::IsTappedOnAnyNotification() {
    return _notifications->OpenedFromNotification().has_value();
}

bool AndroidNotificationsHandler::IsTappedOnNotification(const NotificationModel& model) {
    const std::optional<int> opened = _notifications->OpenedFromNotification();
    return opened && *opened == model.android.id;
}

BreloPushNotificationScheduler::BreloPushNotificationScheduler()
    : BreloPushNotificationScheduler(GameCoreSettings::def().pushNotifications.breloModel) {}

BreloPushNotificationScheduler::BreloPushNotificationScheduler(std::shared_ptr<NotificationModel> model)
    : _model(std::move(model)) {}

void BreloPushNotificationScheduler::Construct(IPushNotificationsHandler* pushNotificationsHandler,
                                               BreloPushNotificationSaveData* saveData, Eng::IClock* clock) {
    _pushNotificationsHandler = pushNotificationsHandler;
    _saveData = saveData;
    _clock = clock;
    if (!_model) {
        Eng::Debug::LogError("GameCoreSettings has no breloModel; no Brelo Push Notification is scheduled.");
        return;
    }
    _pushNotificationsHandler->Cancel(*_model);
    Schedule();
}

void BreloPushNotificationScheduler::Schedule() {
    if (!_model) return;
    const auto record = _saveData->value();
    int count = record->scheduleCount();
    // Tested before it is raised, so the last delay is 6 × 24 hours.
    if (count > kMaxScheduleCount) {
        Eng::Debug::Log("Reached max amount of Brelo Push Notification. No more again!");
        return;
    }
    const Eng::DateTime now = _clock->Now();
    if (record->scheduled() != Eng::DateTime::MinValue() && now > record->scheduled()) {
        ++count;
        record->scheduleCount(count);
    }
    const Eng::DateTime fireTime = now.AddHours(count * 24);
    record->scheduled(fireTime);
    _pushNotificationsHandler->Schedule(*_model, fireTime);
    Eng::Debug::Log("Brelo PN scheduled: " + fireTime.ToString() + ". Will trigger " + std::to_string(count * 24) +
                    " hours from now.");
}

}  // namespace OrvikCore::Game
