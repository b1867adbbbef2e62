#pragma once

#include "engine/di/Container.h"
#include "engine/di/detail/Binding.h"
#include "engine/di/detail/ContainerAccess.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// The sources of bindings: a new object, a new component on a new object, the first component in
// the context's hierarchy, a component of a new template instance.
namespace Eng::Di::detail {

template <class T>
constexpr bool CanNew = std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

template <class T, class... A>
class NewProvider final : public Provider {
public:
    explicit NewProvider(A... args) : _args(std::move(args)...) {}
    void* Create(Container& owner, Binding&) override {
        return std::apply([&owner](const A&... a) -> void* { return owner.Instantiate<T>(a...); }, _args);
    }

private:
    std::tuple<A...> _args;
};

// A provider without state of its own serves every binding of its kind.
template <class P>
Provider* SharedProvider() {
    static P provider;
    return &provider;
}
template <class T>
Provider* SharedNewProvider() {
    return SharedProvider<NewProvider<T>>();
}

// The simple name of a class ("Ns::Outer::Foo<int>" gives "Foo"), for objects named after it.
std::string SimpleName(TypeKey type);
// Where a component source puts a new object: its parent, its group, else the container's place.
Transform* ParentFor(Container& owner, SceneOptions* options);
// The objects a hierarchy search of this container looks through.
void SearchRoots(Container& owner, std::vector<SceneObject*>& out);
// Refuses a missing template with the factories' text.
[[noreturn]] void NullPrefab(TypeKey type);

template <class T>
T* MakeNewComponent(Container& owner, SceneOptions* options) {
    const std::string name = options && !options->objectName.empty() ? options->objectName : SimpleName(TypeKey::Of<T>());
    return owner.InstantiateComponentOnNewSceneObject<T>(name, ParentFor(owner, options));
}

template <class T>
T* MakeFromPrefab(Container& owner, SceneOptions* options) {
    SceneObject* prefab = options ? options->prefab.Get() : nullptr;
    if (!prefab) NullPrefab(TypeKey::Of<T>());
    SceneObject* instance = owner.InstantiatePrefab(*prefab, ParentFor(owner, options), options->objectName);
    return instance ? instance->GetComponentInChildren<T>(true) : nullptr;
}

// A new component made by `Make`, watched so that the binding gives none once it is destroyed.
template <class T, T* (*Make)(Container&, SceneOptions*)>
class ComponentProvider final : public Provider {
public:
    void* Create(Container& owner, Binding& binding) override {
        T* component = Make(owner, binding.scene.get());
        if (component) binding.Watch(component);
        return component;
    }
};
template <class T>
using NewComponentProvider = ComponentProvider<T, &MakeNewComponent<T>>;
template <class T>
using PrefabProvider = ComponentProvider<T, &MakeFromPrefab<T>>;

template <class T>
class HierarchyProvider final : public Provider {
public:
    void* Create(Container& owner, Binding& binding) override {
        const bool inactive = binding.scene && binding.scene->includeInactive;
        std::vector<SceneObject*> roots;
        SearchRoots(owner, roots);
        for (SceneObject* root : roots) {
            if (T* found = root->GetComponentInChildren<T>(inactive)) {
                binding.Watch(found);
                ContainerAccess::InjectFound(owner, *found);
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace Eng::Di::detail
