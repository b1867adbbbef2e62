#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Tools {

class SceneObjectExtensions {
public:
    // True when the handle was made from an object that has been destroyed since; false for a
    // handle that never held one.
    template <class T>
    static bool IsDestroyed(const Eng::Ref<T>& ref) {
        return !(ref == Eng::Ref<T>()) && !ref;
    }
    // Destruction takes effect at the end of the frame (the engine has no edit mode in which it
    // would be immediate).
    static void DestroySceneObject(Eng::SceneObject* object) { Eng::Object::Destroy(object); }
    static void DestroySceneObject(Eng::Component* component) {
        if (component) Eng::Object::Destroy(component->sceneObject());
    }
    static void DestroyComponent(Eng::Component* component) { Eng::Object::Destroy(component); }
    // The object first, then its descendants child by child in index order.
    static void SetLayerRecursively(Eng::SceneObject& object, int newLayer);
};

class ComponentExtensions {
public:
    template <class T>
    static T* GetOrAddComponent(const Eng::Component& component) {
        if (T* found = component.GetComponent<T>()) return found;
        return component.sceneObject()->AddComponent<T>();
    }
};

}  // namespace OrvikCore::Tools
