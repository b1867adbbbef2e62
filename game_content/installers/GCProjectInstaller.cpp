/*
 * Adds the four tutorial flags to the project container, after the framework's own project
 * bindings, and hands each flag the same save store.
 */
#include "game_content/installers/GCProjectInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "game_content/saves/TutorialSaveProperties.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace GameCore::GameScene {

ENG_REGISTER_TYPE(GCProjectInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

void GCProjectInstaller::InstallBindings() {
    OrvikCoreProjectInstaller::InstallBindings();
    BindSaves();
}

void GCProjectInstaller::BindSaves() {
    Eng::Di::Container& c = Container();
    // Fetched once and passed to the four properties below, which share the store and are told
    // apart in it by their key() strings.
    const auto store = SaveStore();
    ContainerExtensions::BindDefault<DetectivesTutorialPassedSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<ProdTutorialPassedSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<CopsTutorialPassedSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<DogsTutorialPassedSaveProperty>(c).WithArguments(store);
}

}  // namespace GameCore::GameScene
