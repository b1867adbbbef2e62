#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Eng {

class SceneObject;
class Transform;
class FieldVisitor;
namespace detail {
class SceneRuntime;
}

// Something attached to a scene object. The object owns its components; a component lives from
// AddComponent until its own or its object's destruction.
class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const { return _owner; }
    Transform* transform() const;

    // The scene object's name.
    const std::string& name() const override;
    void SetName(std::string_view name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Look-ups on the component's object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const;

    // Describes the component's serialisable fields, once, for loading, cloning and inspection.
    virtual void Fields(FieldVisitor& visitor);

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class detail::SceneRuntime;

    SceneObject* _owner = nullptr;
    bool _destroying = false;  // its destruction has begun
};

}  // namespace Eng

// The look-up templates need the scene object's definition.
#include "engine/scene/SceneObject.h"
