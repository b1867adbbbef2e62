#pragma once

#include <memory>

#include "engine/di/Interfaces.h"
#include "engine/services/Clock.h"
#include "engine/services/LocalNotifications.h"
#include "game_framework/cheats/ICheatPanelGUI.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/notifications/IPushNotificationsHandler.h"
#include "game_framework/notifications/NotificationModel.h"
#include "game_framework/saves/FrameworkSaveData.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

// Re-arms one re-engagement notification at every start: count × 24 hours ahead, the count
// rising by one at each start that comes after the armed time, until it passes 5.
class BreloPushNotificationScheduler : public CoreController {
public:
    // Takes the notification of GameCoreSettings.
    BreloPushNotificationScheduler();
    explicit BreloPushNotificationScheduler(std::shared_ptr<NotificationModel> model);
    ~BreloPushNotificationScheduler() override;

    // Cancels what an earlier start armed, then arms anew; with a cheat panel, adds its drawer.
    void Construct() override;
    // The cheat panel's drawer: "Schedule in 5 sec" sends the notification 5 s from now and
    // leaves the record alone.
    void DrawCheatsGUI(float width);
    void Schedule();

    IPushNotificationsHandler* pushNotificationsHandler = nullptr;
    BreloPushNotificationSaveData* saveData = nullptr;
    Eng::IClock* clock = nullptr;
    Eng::Di::Optional<ICheatPanelGUI> cheatPanelGUI;
    std::shared_ptr<NotificationModel> model;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    ICheatPanelGUI::GuiHandlerId _drawer = 0;
};

}  // namespace OrvikCore::Game
