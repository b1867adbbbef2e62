/*
 * Picks the cast event catcher from the settings and binds it under its base type and interfaces,
 * so users of CastEventCatcher need not know which shape is in use.
 */
#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/input/CastEventCatcher.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

// Any other cast type binds no cast catcher.
void OrvikCoreSceneInstaller::BindEventCatcherCast() {
    using Tools::CastEventCatcher;
    const GameCoreSettings::EventCatcher& catcher = GameCoreSettings::def().eventCatcher;
    if (catcher.IsSphere()) {
        // The sphere takes the configured radius as an argument; the ray below is bound without
        // one, so the radius does not affect it.
        ContainerExtensions::BindInterfacesAndBaseTo<CastEventCatcher, Tools::SphereCastEventCatcher>(Container())
            .AsSingle()
            .WithArguments(catcher.radius);
    } else if (catcher.IsRay()) {
        ContainerExtensions::BindInterfacesAndBaseTo<CastEventCatcher, Tools::RayCastEventCatcher>(Container()).AsSingle();
    }
}

}  // namespace OrvikCore::Game
