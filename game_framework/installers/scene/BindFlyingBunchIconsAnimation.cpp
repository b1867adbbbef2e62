/*
 * Binds the icon animation's presenter and controller as lazy singles, each reachable by its own
 * type or an interface, with one instance shared between those routes.
 */
#include "engine/di/Container.h"
#include "game_framework/controllers/scene/FlyingBunchIconsAnimationController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/presenters/FlyingBunchIconsAnimationPresenter.h"

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindFlyingBunchIconsAnimation() {
    Eng::Di::Container& c = Container();
    c.BindInterfacesAndSelfTo<FlyingBunchIconsAnimationPresenter>().AsSingle();
    c.BindInterfacesAndSelfTo<FlyingBunchIconsAnimationController>().AsSingle();
}

}  // namespace OrvikCore::Game
