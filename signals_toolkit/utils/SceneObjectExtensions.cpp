/*
 * Sets a layer on an object and its whole subtree by recursion, one call level per level of the
 * hierarchy.
 */
#include "signals_toolkit/utils/SceneObjectExtensions.h"

namespace OrvikCore::Tools {

void SceneObjectExtensions::SetLayerRecursively(Eng::SceneObject& object, int newLayer) {
    object.SetLayer(newLayer);
    Eng::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(*t->GetChild(i)->sceneObject(), newLayer);
}

}  // namespace OrvikCore::Tools
