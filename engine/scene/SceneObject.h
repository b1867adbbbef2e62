#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Eng {

class Scene;

// A node of a scene: a name, a layer, a tag, an active switch, a Transform and components.
// Objects own their children and components; scenes own their root objects. Hold a Ref, never a
// raw pointer, across frames.
class SceneObject final : public Object {
public:
    // A new root object in the active scene, active and awake.
    static SceneObject* Create(std::string_view name = "SceneObject");
    // A new child of `parent` with an identity local pose.
    static SceneObject* Create(std::string_view name, Transform* parent);
    static SceneObject* Create(std::string_view name, Scene& scene);
    // A new object whose tree runs no hooks (and counts as inactive) until Wake(): for building a
    // whole tree, components and values included, before anything in it wakes.
    static SceneObject* CreateDormant(std::string_view name, Transform* parent = nullptr, Scene* scene = nullptr);
    // A dormant root outside every scene, owned by the caller: the objects of loaded templates,
    // which are only ever cloned. Children made under it stay outside scenes too.
    static std::unique_ptr<SceneObject> CreateDetached(std::string_view name);
    ~SceneObject() override;

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool dormant() const { return _dormant; }
    void Wake();

    int layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Hooks of an active object run at once (Awake, OnEnable); Start comes before its first update.
    // Adding a Transform subclass replaces a plain Transform, keeping pose and children.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // For factories (type registries): hooks are found on first call.
    Component* AddComponent(std::unique_ptr<Component> component);
    // For factories that know the type's hooks (HookMaskOf<T>()).
    Component* AddComponent(std::unique_ptr<Component> component, HookMask hooks);

    int componentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Clears `out` first, as every GetComponents* form does.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object first, then its descendants in pre-order; objects inactive in the hierarchy only
    // with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const;

    // Changes whenever any object gains or loses a component or a parent, or its activity changes:
    // caches of look-ups keep it with what they found and look again once it moved on. (Process
    // wide, with nothing to reset: only its changes matter, to caches of live objects.)
    static std::uint64_t hierarchyVersion() { return s_hierarchyVersion; }

private:
    friend class Transform;
    friend class Scene;
    friend class detail::SceneRuntime;

    explicit SceneObject(std::string_view name);
    static SceneObject* Make(std::string_view name, Transform* parent, Scene* scene, bool dormant);
    static std::unique_ptr<SceneObject> NewWithTransform(std::string_view name, bool dormant);
    Component* Attach(std::unique_ptr<Component> component, HookMask hooks, bool guessed);
    void SetSceneRecursive(Scene* scene);
    template <class T, class F>
    bool VisitChildren(bool includeInactive, F&& visit) const;
    static void HierarchyChanged();

    static inline std::uint64_t s_hierarchyVersion = 1;

    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;  // [0] is the transform
    Transform* _transform = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dormant = false;
    bool _destroying = false;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    HookMask hooks = Hooks::None;
    if constexpr (std::is_base_of_v<Behaviour, T>) hooks = HookMaskOf<T>();
    return Attach(std::move(component), hooks, false) ? raw : nullptr;
}

template <class T>
T* SceneObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return _transform;
    } else {
        for (const auto& c : _components) {
            if (auto* t = detail::ComponentCast<T>::From(c.get())) return t;
        }
        return nullptr;
    }
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : _components) {
        if (auto* t = detail::ComponentCast<T>::From(c.get())) out.push_back(t);
    }
}

template <class T, class F>
bool SceneObject::VisitChildren(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeInHierarchy) return true;
    for (const auto& c : _components) {
        if (auto* t = detail::ComponentCast<T>::From(c.get())) {
            if (!visit(t)) return false;
        }
    }
    for (const auto& child : _children) {
        if (!child->template VisitChildren<T>(includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitChildren<T>(includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    VisitChildren<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->_activeInHierarchy) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->_activeInHierarchy) continue;
        for (const auto& c : o->_components) {
            if (auto* t = detail::ComponentCast<T>::From(c.get())) out.push_back(t);
        }
    }
}

// Component look-ups forward to the object.
template <class T>
T* Component::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
    if (_owner) _owner->GetComponents(out);
    else out.clear();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner ? _owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (_owner) _owner->GetComponentsInChildren(out, includeInactive);
    else out.clear();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _owner ? _owner->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
void Component::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const {
    if (_owner) _owner->GetComponentsInParent(out, includeInactive);
    else out.clear();
}

}  // namespace Eng

// Behaviours come with the object model.
#include "engine/scene/Behaviour.h"
