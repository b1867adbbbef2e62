#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace TestSupport {

// The running engine's scenes, the one that survives loads first.
inline std::vector<Eng::Scene*> AllScenes() {
    Eng::Engine& e = *Eng::Engine::Current();
    std::vector<Eng::Scene*> scenes{e.dontDestroyOnLoadScene()};
    for (int i = 0; i < e.sceneCount(); ++i) scenes.push_back(e.GetSceneAt(i));
    return scenes;
}

// The first object of that name in any scene, inactive ones included, or null.
inline Eng::SceneObject* FindInScenes(std::string_view name) {
    std::function<Eng::SceneObject*(Eng::Transform*)> walk = [&](Eng::Transform* t) -> Eng::SceneObject* {
        if (t->sceneObject()->name() == name) return t->sceneObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (Eng::SceneObject* found = walk(t->GetChild(i))) return found;
        return nullptr;
    };
    for (Eng::Scene* s : AllScenes())
        for (Eng::SceneObject* root : s->GetRootObjects())
            if (Eng::SceneObject* found = walk(root->transform())) return found;
    return nullptr;
}

// Every component of type T in any scene, inactive ones included.
template <class T>
std::vector<T*> AllInScenes() {
    std::vector<T*> all;
    for (Eng::Scene* s : AllScenes())
        for (Eng::SceneObject* root : s->GetRootObjects()) {
            std::vector<T*> found;
            root->GetComponentsInChildren(found, true);
            all.insert(all.end(), found.begin(), found.end());
        }
    return all;
}

}  // namespace TestSupport
