/*
 * Binds the rooms' save record in the project context and hands it the save store as a constructor
 * argument.
 */
#include "idle_arcade/installers/project/IdleArcadeProjectInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "engine/services/SaveStore.h"
#include "idle_arcade/saves/IdleArcadeSaveData.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

#include <memory>

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(IdleArcadeProjectInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

void IdleArcadeProjectInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // The store is resolved during installation, so it must already be bound by then; the local
    // copy shares its ownership.
    const std::shared_ptr<Eng::ISaveStore> store = *c.Resolve<std::shared_ptr<Eng::ISaveStore>>();
    ContainerExtensions::BindDefault<RoomsSaveData>(c).WithArguments(store);
}

}  // namespace OrvikSDK::Modules::IdleArcade
