/*
 * Binds the transition overlay manager as a single component built from the prefab named in the
 * settings.
 */
#include "engine/data/Assets.h"
#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"

namespace OrvikCore::Game {

void OrvikCoreProjectInstaller::BindTransitionOverlay() {
    const Eng::AssetRef& manager = GameCoreSettings::def().transitionOverlay.manager;
    // An invalid reference skips the load and passes null on; the binding is made in either case.
    const Eng::SceneObject* prefab = manager.IsValid() ? Eng::Assets::LoadTemplate(manager.key()) : nullptr;
    Container().BindInterfacesAndSelfTo<TransitionOverlayManager>().FromComponentInNewPrefab(prefab).AsSingle();
}

}  // namespace OrvikCore::Game
