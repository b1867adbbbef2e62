#include "idle_arcade/installers/scene/IdleArcadeSceneInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "engine/pathfinding/GridGraph.h"
#include "idle_arcade/controllers/scene/IAPopUpRunController.h"
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"
#include "idle_arcade/controllers/scene/PathGraphValidateController.h"
#include "idle_arcade/controllers/scene/PopUpSpawnerController.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/views/rooms/RoomsList.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(IdleArcadeSceneInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

// The steps run in this order, and eager services are made in binding order.
void IdleArcadeSceneInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    BindLevelObjects();
    ContainerExtensions::BindDefault<InteractorCharactersCollection>(c);
    ContainerExtensions::BindDefault<PathGraphValidateController>(c);
    ContainerExtensions::BindDefault<PopUpSpawnerController>(c);
    ContainerExtensions::BindDefault<RoomsOpeningController>(c);
    c.BindExecutionOrder<RoomsOpeningController>(RoomsOpeningController::kExecutionOrder);
    ContainerExtensions::BindDefault<IAPopUpRunController>(c);
}

void IdleArcadeSceneInstaller::BindLevelObjects() {
    Container().Bind<RoomsList>().FromComponentInHierarchy(true).AsSingle();
    Container().Bind<Eng::GridGraph>().FromComponentInHierarchy(true).AsSingle();
}

}  // namespace OrvikSDK::Modules::IdleArcade
