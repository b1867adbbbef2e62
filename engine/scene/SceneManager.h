#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Eng {


enum class LoadSceneMode {
    Single = 0,    // every loaded scene goes (the objects that survive loads stay); the new one is active
    Additive = 1,  // the new scene joins the loaded ones; the active scene stays
};

// The load of one scene document, over frames: the document is found (progress 0.5), then the load
// waits at 0.9 until activation is allowed; activation builds the scene, unloads the others in
// single mode and wakes the new scene's objects; then it is done (progress 1).
class SceneLoadOperation final : public AsyncOperation {
public:
    bool allowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    const std::string& sceneName() const { return _name; }
    // The new scene, once activated.
    Scene* scene() const { return _scene.Get(); }

private:
    friend class SceneManager;
    SceneLoadOperation(std::string name, LoadSceneMode mode) : _name(std::move(name)), _mode(mode) {}
    void Advance() override;
    void Activate();

    std::string _name;
    LoadSceneMode _mode;
    Ref<Scene> _scene;
    int _stage = 0;
    bool _allowActivation = true;
};

// The unload of a scene, made at the end of the frame in which it was asked for, so that whoever
// asks (a routine on an object of that very scene) finishes its step first.
class SceneUnloadOperation final : public AsyncOperation {
private:
    friend class SceneManager;
    explicit SceneUnloadOperation(Scene* scene) : _scene(scene) {}
    void Advance() override;

    Ref<Scene> _scene;
};

// Scenes by name. A scene named "X" is the document assets/scenes/X.json (see engine/data/Document.h).
class SceneManager {
public:
    static constexpr const char* kFolder = "scenes";
    static std::string KeyOf(std::string_view sceneName) { return std::string(kFolder) + "/" + std::string(sceneName); }
    // Whether the scene's document exists.
    static bool Exists(std::string_view sceneName);

    // A scene that is not part of the game logs an error and gives an operation that is already
    // done and failed.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view sceneName,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // The same with activation allowed; the scene is there a few frames later.
    static void LoadScene(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, or a scene that is not loaded, gives a failed operation.
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
};

}  // namespace Eng
