/*
 * Binds the user settings controller for the scene; the saved music, sound and haptic values are
 * bound by the project installer.
 */
#include "engine/di/Container.h"
#include "game_framework/controllers/scene/UserSettingsController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindUserSettings() {
    Tools::Extensions::ContainerExtensions::BindDefault<UserSettingsController>(Container());
}

}  // namespace OrvikCore::Game
