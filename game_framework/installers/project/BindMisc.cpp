/*
 * Binds three project services, each by a different route: a plain lazy single, a component on its
 * own new scene object, and the toolkit's default binding.
 */
#include "engine/di/Container.h"
#include "game_framework/connectivity/InternetConnectionCheckController.h"
#include "game_framework/controllers/project/SlowMotionController.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/signals/OCStr.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreProjectInstaller::BindMisc() {
    Eng::Di::Container& c = Container();
    c.Bind<SlowMotionController>().AsSingle();
    // The provider is a component, so it needs a scene object to live on; one is made and named
    // for it.
    c.Bind<EngineEventProvider>().FromNewComponentOnNewSceneObject().WithSceneObjectName(OCStr::EngineEventProvider).AsSingle();
    ContainerExtensions::BindDefault<InternetConnectionCheckController>(c);
}

}  // namespace OrvikCore::Game
