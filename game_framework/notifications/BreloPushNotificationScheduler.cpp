/*
 * Keeps one reminder pending between starts, each further away than the last as long as the player
 * returns only after it was due. Construct drops the pending one and calls Schedule, which reads
 * the saved count and due time, updates both and hands the new time to the platform handler. The
 * cheat panel's button takes a shorter path and goes to the handler directly.
 */
#include "game_framework/notifications/BreloPushNotificationScheduler.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/gui/GuiLayout.h"

namespace OrvikCore::Game {
namespace {

constexpr int kMaxScheduleCount = 5;

}  // namespace

BreloPushNotificationScheduler::BreloPushNotificationScheduler()
    : BreloPushNotificationScheduler(GameCoreSettings::def().pushNotifications.breloModel) {}

BreloPushNotificationScheduler::BreloPushNotificationScheduler(std::shared_ptr<NotificationModel> model)
    : model(std::move(model)) {}

// The drawer captures this, so it must be gone from the panel before the scheduler is.
BreloPushNotificationScheduler::~BreloPushNotificationScheduler() {
    // The panel lives in the root container, longer than this project controller.
    if (cheatPanelGUI && _drawer) cheatPanelGUI->RemoveOnGUI(_drawer);
}

void BreloPushNotificationScheduler::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(pushNotificationsHandler)(saveData)(clock)(cheatPanelGUI);
}

// Without a model it returns before the drawer is added, which is why DrawCheatsGUI can
// dereference the model untested.
void BreloPushNotificationScheduler::Construct() {
    if (!model) {
        Eng::Debug::LogError("GameCoreSettings has no breloModel; no Brelo Push Notification is scheduled.");
        return;
    }
    // Cancel goes first: both calls use the model's id, so the other order would withdraw the
    // notification just armed.
    pushNotificationsHandler->Cancel(*model);
    Schedule();
    if (cheatPanelGUI) _drawer = cheatPanelGUI->AddOnGUI([this](float width, float) { DrawCheatsGUI(width); });
}

void BreloPushNotificationScheduler::DrawCheatsGUI(float width) {
    Eng::GuiLayout::BeginVertical("Box", width);
    Eng::GuiLayout::Label("Brelo Push Notification");
    if (Eng::GuiLayout::Button("Schedule in 5 sec")) pushNotificationsHandler->Schedule(*model, clock->Now().AddSeconds(5));
    Eng::GuiLayout::EndVertical();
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
    // MinValue means nothing was armed yet, so a first start doesn't raise the count. A start
    // before the due time keeps the count and only moves the time.
    if (record->scheduled() != Eng::DateTime::MinValue() && now > record->scheduled()) {
        ++count;
        record->scheduleCount(count);
    }
    // With a saved count of 1 and a due time already past, the count becomes 2 and the next
    // notification is 48 hours from now.
    const Eng::DateTime fireTime = now.AddHours(count * 24);
    record->scheduled(fireTime);
    pushNotificationsHandler->Schedule(*model, fireTime);
    Eng::Debug::Log("Brelo PN scheduled: " + fireTime.ToString() + ". Will trigger " + std::to_string(count * 24) +
                    " hours from now.");
}

}  // namespace OrvikCore::Game
