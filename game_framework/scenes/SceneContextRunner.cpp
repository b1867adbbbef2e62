/*
 * Initializes the project context before it touches the level manager, then passes on the scene
 * context found on the same object. Without one it logs an error and the level manager is not
 * called.
 */
#include "game_framework/scenes/SceneContextRunner.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "game_framework/installers/PreProjectContext.h"
#include "game_framework/levels/LevelManager.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SceneContextRunner);

void SceneContextRunner::Start() {
    PreProjectContext::instance().Initialize();
    auto* context = GetComponent<Eng::Di::SceneContext>();
    if (!context) {
        Eng::Debug::LogError("SceneContextRunner needs a SceneContext on its object: " + name());
        return;
    }
    LevelManager::instance().StartScene(context);
}

}  // namespace OrvikCore::Game
