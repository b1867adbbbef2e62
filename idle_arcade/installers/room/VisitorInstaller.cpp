/*
 * Binds what a room needs to spawn, move, queue and remove its visitors. Collection, spawner,
 * escape timer and runaway controllers are bound in any case, while the enter and waiting
 * controllers depend on serialized switches. Views come from a factory binding, so a consumer asks
 * for the factory type and passes a template. The path and the waiting spots are looked up in the
 * room's hierarchy last.
 */
#include "idle_arcade/installers/room/VisitorInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/configs/VisitorBlueprintsDataConfig.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/controllers/room/visitors/VisitorEnterController.h"
#include "idle_arcade/controllers/room/visitors/VisitorEscapeTimerController.h"
#include "idle_arcade/controllers/room/visitors/VisitorRunawayController.h"
#include "idle_arcade/controllers/room/visitors/VisitorSpawnController.h"
#include "idle_arcade/controllers/room/visitors/VisitorWaitingController.h"
#include "idle_arcade/controllers/room/visitors/VisitorsWaitLineController.h"
#include "idle_arcade/factories/VisitorsFactory.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/visitors/DefaultVisitorEnterPath.h"
#include "idle_arcade/views/visitors/VisitorWaitSpots.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(VisitorInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

void VisitorInstaller::Fields(Eng::FieldVisitor& v) {
    v.Field("visitorBlueprintsConfig", visitorBlueprintsConfig);
    v.Field("_enableEnter", _enableEnter);
    v.Field("_enableWaiting", _enableWaiting);
}

void VisitorInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // Without a config no binding is made, rather than one to a null pointer. With one, the
    // spawner alone receives it, so the room's templates do not reach other classes through this
    // binding. The installer keeps shared ownership while the container gets the raw pointer.
    if (visitorBlueprintsConfig)
        c.Bind<VisitorBlueprintsDataConfig>()
            .FromInstance(visitorBlueprintsConfig.get())
            .WhenInjectedInto<VisitorSpawnController>();
    ContainerExtensions::BindDefault<VisitorCollection>(c);
    ContainerExtensions::BindDefault<VisitorSpawnController>(c);
    ContainerExtensions::BindDefault<VisitorEscapeTimerController>(c);
    ContainerExtensions::BindDefault<VisitorRunawayController>(c);
    if (_enableEnter) ContainerExtensions::BindDefault<VisitorEnterController>(c);
    if (_enableWaiting) ContainerExtensions::BindDefault<VisitorWaitingController>(c);
    // Each component that injects a line owns its own.
    c.BindInterfacesAndSelfTo<VisitorsWaitLineController>().AsTransient();
    // Connects the factory type that consumers inject with the class that does the work: calling
    // it with a template ends in VisitorsFactory::Create, which returns the new view.
    c.BindFactory<VisitorCharacterView*(const Eng::SceneObject*), VisitorCharacterViewFactory>()
        .FromFactory<VisitorsFactory>();
    BindSceneParts();
}

// What the room's scene holds for its visitors: the entry path and the waiting spots (a game may
// bind its own instead, and then leaves these out of the room).
void VisitorInstaller::BindSceneParts() {
    Eng::Di::Container& c = Container();
    // The path is bound under its interface as well, so code that asks for the interface works the
    // same with a path the game supplies. When the room has none, nothing is bound and no error is
    // logged.
    if (auto* path = sceneObject()->GetComponentInChildren<DefaultVisitorEnterPath>(true))
        c.Bind<IVisitorEnterPath, DefaultVisitorEnterPath>().FromInstance(path);
    if (auto* spots = sceneObject()->GetComponentInChildren<VisitorWaitSpots>(true))
        c.Bind<VisitorWaitSpots>().FromInstance(spots);
}

}  // namespace OrvikSDK::Modules::IdleArcade
