#pragma once

#include <type_traits>

#include "engine/scene/Ref.h"

namespace Eng {

class Component;
class SceneObject;
class Transform;

// Clones `original` (a template or any scene object) with its children and components under
// `parent` (null: a root of the active scene), keeping its local pose; the clone is named
// "<name>(Clone)". Every declared field is copied; a reference to something inside the original
// points at its counterpart in the clone, one to anything else is kept. The clone wakes once it
// is complete (its hooks run then, if it is active in the hierarchy).
//
// A null original is a programming error (std::invalid_argument). An original with a component
// whose class is not registered cannot be cloned: that is logged and nothing is made.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);

// The same for the object of a component; returns the clone's counterpart of `original`.
Component* Instantiate(const Component* original, Transform* parent = nullptr);

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(Instantiate(static_cast<const Component*>(original), parent));
}

template <class T>
auto Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    return Instantiate(static_cast<const T*>(original.Get()), parent);
}

}  // namespace Eng
