/*
 * Binds the gameplay scene's services together with the scene objects they take. The objects found
 * in the hierarchy are bound first, then the controllers follow. Drop-all depends on a settings
 * flag that is read in two places, once for its controller and once for its button, so the two
 * appear or stay away together. The default payment provider is governed by a serialized switch
 * instead.
 */
#include "idle_arcade/installers/scene/IdleArcadeSceneInstaller.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/scene/DefaultPaymentProvider.h"
#include "idle_arcade/controllers/scene/DropAllController.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/controllers/scene/IAPopUpRunController.h"
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"
#include "idle_arcade/controllers/scene/PathGraphValidateController.h"
#include "idle_arcade/controllers/scene/PopUpSpawnerController.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"
#include "idle_arcade/views/rooms/RoomsList.h"
#include "idle_arcade/views/ui/ButtonDropAll.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(IdleArcadeSceneInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

// The steps run in this order, and eager services are made in binding order.
void IdleArcadeSceneInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // The scene's objects come first because controllers made during or after installation, such
    // as the rooms' opening, take the rooms list and the spots from these bindings.
    BindLevelObjects();
    if (InteractSettings::def().enableDropAll) ContainerExtensions::BindDefault<DropAllController>(c);
    ContainerExtensions::BindDefault<InteractorCharactersCollection>(c);
    ContainerExtensions::BindDefault<GraduallyPayingController>(c);
    ContainerExtensions::BindDefault<PathGraphValidateController>(c);
    ContainerExtensions::BindDefault<PopUpSpawnerController>(c);
    ContainerExtensions::BindDefault<RoomsOpeningController>(c);
    // The order value, 1000, sets when the controller is initialized and is separate from its
    // place in this list: it starts after services of order 0, even those bound below it.
    c.BindExecutionOrder<RoomsOpeningController>(RoomsOpeningController::kExecutionOrder);
    ContainerExtensions::BindDefault<IAPopUpRunController>(c);
    // A game that binds its own provider turns the switch off, which leaves a single binding for
    // the interface.
    if (_enableDefaultPaymentProvider) c.Bind<IPaymentProvider>().To<DefaultPaymentProvider>().AsSingle();
}

void IdleArcadeSceneInstaller::Fields(Eng::FieldVisitor& v) {
    MonoInstaller::Fields(v);
    v.Field("_enableDefaultPaymentProvider", _enableDefaultPaymentProvider);
}

void IdleArcadeSceneInstaller::BindLevelObjects() {
    Container().Bind<RoomsList>().FromComponentInHierarchy(true).AsSingle();
    Container().Bind<Eng::GridGraph>().FromComponentInHierarchy(true).AsSingle();
    // Every opening spot of the scene, for the rooms' opening; each is injected by its own room.
    if (Eng::Scene* scene = sceneObject()->scene())
        for (Eng::SceneObject* root : scene->GetRootObjects()) {
            // The list is made anew for each root, so spots of an earlier root cannot be bound
            // again. Two roots holding 2 and 3 spots give 5 separate bindings of the same type,
            // which the opening controller receives as one list.
            std::vector<RoomOpeningSpot*> spots;
            root->GetComponentsInChildren(spots, true);
            for (RoomOpeningSpot* spot : spots) Container().Bind<RoomOpeningSpot>().FromInstance(spot);
        }
    // The same flag as for the controller, so the button is not searched for in scenes played
    // without drop-all.
    if (InteractSettings::def().enableDropAll) Container().Bind<ButtonDropAll>().FromComponentInHierarchy(true).AsSingle();
}

}  // namespace OrvikSDK::Modules::IdleArcade
