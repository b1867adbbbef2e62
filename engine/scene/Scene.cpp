/*
 * Gives read access to a scene's root objects; the pointers handed out are borrowed, since the
 * scene keeps ownership.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace Eng {

Scene::Scene(std::string_view name) : Object(std::string(name)) {}

// Defined here, where SceneObject is complete, because destroying the roots needs its full
// definition.
Scene::~Scene() = default;

SceneObject* Scene::GetRootAt(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return _roots[static_cast<std::size_t>(index)].get();
}

void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
    out.clear();
    for (const auto& root : _roots) out.push_back(root.get());
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    GetRootObjects(out);
    return out;
}

}  // namespace Eng
