/*
 * Binds the joystick's controller and then its presenter with the toolkit's default binding, so
 * that one call brings both into the scene container.
 */
#include "engine/di/Container.h"
#include "game_framework/controllers/scene/JoystickController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/presenters/JoystickPresenter.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreSceneInstaller::BindJoystick() {
    ContainerExtensions::BindDefault<JoystickController>(Container());
    ContainerExtensions::BindDefault<JoystickPresenter>(Container());
}

}  // namespace OrvikCore::Game
