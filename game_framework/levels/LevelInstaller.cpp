/*
 * Binds what a level object brings into its scene: the facade if the object has one, the level
 * controller, and Level together with its interfaces. A game-specific facade ends up under two
 * keys, its base class and its own.
 */
#include "game_framework/levels/LevelInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelController.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

#include <typeinfo>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelInstaller);

namespace {

// The facade under its own class as well (the game's facade), which only the type registry knows.
void BindUnderOwnClass(Eng::Di::Container& c, OCLevelFacade* facade) {
    const Eng::TypeInfo* info = Eng::TypeRegistry::Find(typeid(*facade));
    // typeid on the dereferenced pointer yields the facade's runtime class. A plain OCLevelFacade
    // returns here because InstallBindings has already bound that key.
    if (!info || info->key == Eng::TypeKey::Of<OCLevelFacade>()) return;
    c.BindInstanceAs(info->key, facade);
}

}  // namespace

void LevelInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    if (OCLevelFacade* facade = GetComponent<OCLevelFacade>()) {
        c.Bind<OCLevelFacade>().FromInstance(facade);
        BindUnderOwnClass(c, facade);
    }
    Tools::Extensions::ContainerExtensions::BindDefault<LevelController>(c);
    c.Bind<Level, Eng::Di::InterfacesOf<Level>>().FromInstance(GetComponent<Level>());
    c.BindExecutionOrder<Level>(kLevelExecutionOrder);
}

}  // namespace OrvikCore::Game
