/*
 * Gives a room its own container contents and its own signal hub below the scene's. The scene hub
 * is injected before the bindings are installed, because the room hub is created from it. Signals
 * raised in the room stay on the room hub except for the classes marked here, or by a subclass, to
 * go on to the parent.
 */
#include "idle_arcade/installers/room/RoomInstaller.h"

#include <memory>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/controllers/SceneObjectContextSwitchableTunnel.h"
#include "game_framework/signals/OCStr.h"
#include "idle_arcade/controllers/room/ProductStorageCollection.h"
#include "idle_arcade/controllers/room/RoomSensorController.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/rooms/Room.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(RoomInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;
using OrvikSignals::SignalHub;

void RoomInstaller::Inject(Eng::Di::Injector& in) {
    MonoInstaller::Inject(in);
    in(sceneHub);
}

Room* RoomInstaller::room() {
    // A failed search is not remembered, so the next call looks again.
    if (!_room) _room = GetComponent<Room>();
    return _room.Get();
}

void RoomInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    c.Bind<Room>().FromInstance(room());
    ContainerExtensions::BindDefault<OrvikCore::Game::SceneObjectContextSwitchableTunnel>(c);
    ContainerExtensions::BindDefault<RoomSensorController>(c);
    ContainerExtensions::BindDefault<ProductStorageCollection>(c);
    BindSignalHub();
}

void RoomInstaller::BindSignalHub() {
    Eng::Di::Container& c = Container();
    // Two hubs are bound under one type and the id tells them apart: a request with the scene id
    // gets the scene hub, a plain request gets the room hub bound at the end.
    c.Bind<SignalHub>().WithId(OrvikCore::Game::OCStr::Scene).FromInstance(sceneHub);
    // Owned by the room's container: it leaves the scene hub's tree when the room ends.
    const std::shared_ptr<SignalHub> roomHub = sceneHub->CreateSub(sceneObject()->name());
    roomHub->Get<IASgnl::ProductStorageSignals::Interact>()->dispatchToParent(true);
    roomHub->Get<IASgnl::ProductStorageSignals::StopInteraction>()->dispatchToParent(true);
    roomHub->Get<IASgnl::MainCharacterSignals::ChangeRoom>()->dispatchToParent(true);
    // Subclasses add their forwarded signals before the hub is bound, so whoever resolves it finds
    // the forwarding complete.
    BindSignalHubInternal(*roomHub);
    c.Bind<SignalHub>().FromSharedInstance(roomHub);
}

}  // namespace OrvikSDK::Modules::IdleArcade
