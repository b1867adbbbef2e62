/*
 * Has the scene's effect stack injected into an effect item after the base class's dependencies.
 */
#include "idle_arcade/views/scene/VfxItem.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(PuffVfxItem);

void VfxItem::Inject(Eng::Di::Injector& in) {
    InjCoreBehaviour::Inject(in);
    in(vfxStack);
}

}  // namespace OrvikSDK::Modules::IdleArcade
