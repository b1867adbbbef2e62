/*
 * Adds the player's own controllers on top of the bindings shared by interacting characters. The
 * base installer runs first and sets the view, and the bindings here depend on that result. Two
 * serialized switches decide whether the interaction validator and the room spawn controller take
 * part, while the runner and its speed controller are bound whenever the view was found.
 */
#include "idle_arcade/installers/character/MainCharacterInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/controllers/character/LooseRigidbodyRunnerController.h"
#include "idle_arcade/controllers/character/MainCharacterInteractionValidateController.h"
#include "idle_arcade/controllers/character/MainCharacterLooseRunnerSpeedController.h"
#include "idle_arcade/controllers/character/MainCharacterRoomSpawnController.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MainCharacterInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

void MainCharacterInstaller::Fields(Eng::FieldVisitor& v) {
    InteractorCharacterInstaller::Fields(v);
    v.Field("_enableInteractionValidator", _enableInteractionValidator);
    v.Field("_enableMainCharacterSpawnSpots", _enableMainCharacterSpawnSpots);
}

void MainCharacterInstaller::InstallBindings() {
    InteractorCharacterInstaller::InstallBindings();
    // The base method returns nothing, so an unset view is the sign that it logged an error and
    // stopped; going on would bind controllers for a character without its view.
    if (!_view) return;
    Eng::Di::Container& c = Container();
    if (_enableInteractionValidator) ContainerExtensions::BindDefault<MainCharacterInteractionValidateController>(c);
    if (_enableMainCharacterSpawnSpots) {
        ContainerExtensions::BindDefault<MainCharacterRoomSpawnController>(c);
        c.BindExecutionOrder<MainCharacterRoomSpawnController>(MainCharacterRoomSpawnController::kExecutionOrder);
    }
    c.BindInterfacesAndSelfTo<LooseRigidbodyRunnerController>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<MainCharacterLooseRunnerSpeedController>().AsSingle().NonLazy();
}

}  // namespace OrvikSDK::Modules::IdleArcade
