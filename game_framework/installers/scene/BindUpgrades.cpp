#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/upgrades/UpgradesAvailabilityWatchController.h"
#include "game_framework/upgrades/UpgradesWindowController.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

// The window controller is made at its first use; the watch at once, to follow the money.
void OrvikCoreSceneInstaller::BindUpgrades() {
    Eng::Di::Container& c = Container();
    c.BindInterfacesAndSelfTo<UpgradesWindowController>().AsSingle();
    Tools::Extensions::ContainerExtensions::BindDefault<UpgradesAvailabilityWatchController>(c);
}

}  // namespace OrvikCore::Game
