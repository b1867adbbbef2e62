/*
 * Binds the effect stack and, when the switch is on, gives each effect template in the resource
 * folder its own memory pool, meant for injection into the stack alone. With the switch off the
 * stack is bound without these pools.
 */
#include "game_framework/installers/OrvikCoreVFXStackInstaller.h"

#include <string>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/MemoryPool.h"
#include "game_framework/controllers/scene/VfxStack.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(OrvikCoreVFXStackInstaller);

void OrvikCoreVFXStackInstaller::Fields(Eng::FieldVisitor& v) {
    MonoInstaller::Fields(v);
    v.Field("_bindAllFromResources", _bindAllFromResources);
}

void OrvikCoreVFXStackInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    c.BindInterfacesAndSelfTo<VfxStack>().AsSingle();
    if (!_bindAllFromResources) return;
    for (VfxStack::Item* effect : Eng::Resources::LoadAll<VfxStack::Item>(kFolder)) {
        // The template's name becomes both the pool's factory argument and the name of the objects
        // it makes, so renaming a template changes its id.
        const std::string id = effect->sceneObject()->name();
        c.BindMemoryPool<VfxStack::Pool>()
            .WithInitialSize(0)
            .WithFactoryArguments(id)
            .FromComponentInNewPrefab(effect->sceneObject())
            .WithSceneObjectName(id)
            .UnderTransformGroup(kFolder)
            .template WhenInjectedInto<VfxStack>();
    }
}

}  // namespace OrvikCore::Game
