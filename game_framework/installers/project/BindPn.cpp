/*
 * Binds the Android handler behind the notification interface in every case, and adds the push
 * scheduler with its save data when their setting is on.
 */
#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/notifications/AndroidNotificationsHandler.h"
#include "game_framework/notifications/BreloPushNotificationScheduler.h"
#include "game_framework/notifications/IPushNotificationsHandler.h"
#include "game_framework/saves/BreloPushNotificationSaveData.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreProjectInstaller::BindPn() {
    Eng::Di::Container& c = Container();
    c.Bind<IPushNotificationsHandler>().To<AndroidNotificationsHandler>().AsSingle();
    if (GameCoreSettings::def().pushNotifications.enableBrelo.value()) {
        // Shares the scheduler's branch: with the setting off neither type is bound here, so
        // whatever injects one of them depends on this setting too.
        c.BindInterfacesAndSelfTo<BreloPushNotificationSaveData>().AsSingle().WithArguments(SaveStore());
        ContainerExtensions::BindDefault<BreloPushNotificationScheduler>(c);
    }
}

}  // namespace OrvikCore::Game
