/*
 * Loads and unloads scenes by name as operations that advance in steps. A request is checked
 * first: if it cannot succeed, the operation is completed as failed at once, otherwise it is
 * started and its Advance does the work later. Because time passes in between, Advance checks the
 * document or scene again before acting. The remaining scene queries go straight to the engine.
 */
#include "engine/scene/SceneManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"

namespace Eng {

bool SceneManager::Exists(std::string_view sceneName) { return !sceneName.empty() && Assets::Exists(KeyOf(sceneName)); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    // The constructors are private to this friend class, so make_shared could not call them.
    std::shared_ptr<SceneLoadOperation> op(new SceneLoadOperation(std::string(sceneName), mode));
    if (!Exists(sceneName)) {
        Debug::LogError("Scene '" + std::string(sceneName) + "' couldn't be loaded: there is no document '" +
                        KeyOf(sceneName) + ".json'.");
        op->Complete(true);
        return op;
    }
    op->Start();
    return op;
}

void SceneManager::LoadScene(std::string_view sceneName, LoadSceneMode mode) { LoadSceneAsync(sceneName, mode); }

std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    std::shared_ptr<SceneUnloadOperation> op(new SceneUnloadOperation(scene));
    if (!scene || !scene->isLoaded()) op->Complete(true);
    else op->Start();
    return op;
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Get().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return Engine::Get().GetSceneByName(name); }
int SceneManager::sceneCount() { return Engine::Get().sceneCount(); }

// Each call moves at most one stage: the first reports 0.5, the second 0.9, and from the third on
// it activates as soon as that is allowed, otherwise staying at 0.9.
void SceneLoadOperation::Advance() {
    switch (_stage) {
    case 0:
        // The document is still there (it may have gone since the request).
        if (!SceneManager::Exists(_name)) {
            Debug::LogError("Scene '" + _name + "' couldn't be loaded: its document has gone.");
            Complete(true);
            return;
        }
        SetProgress(0.5f);
        _stage = 1;
        return;
    case 1:
        SetProgress(0.9f);
        _stage = 2;
        return;
    default:
        if (_allowActivation) Activate();
        return;
    }
}

void SceneLoadOperation::Activate() {
    Engine& engine = Engine::Get();
    Scene* scene = engine.CreateScene(_name);
    _scene = scene;
    // The new scene exists and is active before the others go, because the engine refuses to
    // unload the last scene.
    if (_mode == LoadSceneMode::Single) {
        engine.SetActiveScene(scene);
        // Collected first, since unloading while counting through the engine's list would shift
        // the indices. The handles skip a scene that an earlier unload has already destroyed.
        std::vector<Ref<Scene>> others;
        for (int i = 0; i < engine.sceneCount(); ++i)
            if (Scene* s = engine.GetSceneAt(i); s != scene) others.emplace_back(s);
        for (const Ref<Scene>& s : others)
            if (s) engine.UnloadScene(s.Get());
    }
    // Built after the unloads, so in single mode the old scenes are asked to go even if building
    // then fails.
    const bool built = Assets::LoadScene(SceneManager::KeyOf(_name), *scene);
    Complete(!built);
}

void SceneUnloadOperation::Advance() {
    Scene* scene = _scene.Get();
    if (!scene || !scene->isLoaded()) {
        Complete(true);
        return;
    }
    Engine::Get().UnloadScene(scene);
    Complete(scene->isLoaded());  // still loaded: the engine refused (the last scene)
}

}  // namespace Eng
