/*
 * Builds scene objects, attaches their components and keeps the ownership tree consistent. Every
 * creation path goes through NewWithTransform, so an object has its transform from the start, and
 * all but the detached one continue through Make, which links the object to a parent or scene
 * before the runtime refreshes it. Both AddComponent forms here end in Attach. Changes to
 * structure bump version counters that look-up caches compare, while activity changes are left to
 * the runtime's refresh.
 */
#include "engine/scene/SceneObject.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace Eng {

SceneObject::SceneObject(std::string_view name) : Object(std::string(name)) {}

// Components are popped from the back because the transform sits at index 0 and vector::clear
// promises no order.
SceneObject::~SceneObject() {
    // Children first, then components, the transform last: destructors may still look upward.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

void SceneObject::HierarchyChanged() {
    ++s_hierarchyVersion;
    ++Transform::s_anyPoseVersion;  // a new parent moves the world pose
}

// A parent decides the scene, so the scene argument counts only for roots. Under a detached parent
// the new object's scene stays null. Failures are found before anything is allocated.
SceneObject* SceneObject::Make(std::string_view name, Transform* parent, Scene* scene, bool dormant) {
    Engine& engine = Engine::Get();
    SceneObject* parentObject = parent ? parent->sceneObject() : nullptr;
    if (parentObject && (parentObject->destroyed() || parentObject->_destroying)) {
        Debug::LogError("Cannot create '" + std::string(name) + "' under an object that is being destroyed.");
        return nullptr;
    }
    if (!parentObject) {
        if (!scene) scene = engine.activeScene();
        if (!scene || !scene->isLoaded()) {
            Debug::LogError("Cannot create '" + std::string(name) + "' in a scene that is not loaded.");
            return nullptr;
        }
    }
    std::unique_ptr<SceneObject> owned = NewWithTransform(name, dormant);
    SceneObject* o = owned.get();
    if (parentObject) {
        o->_parent = parentObject;
        o->_scene = parentObject->_scene;
        parentObject->_children.push_back(std::move(owned));
    } else {
        o->_scene = scene;
        scene->_roots.push_back(std::move(owned));
    }
    // Linked first, so that hooks run by the refresh already see the object's parent and scene.
    engine.runtime().RefreshTree(*o);
    return o;
}

std::unique_ptr<SceneObject> SceneObject::NewWithTransform(std::string_view name, bool dormant) {
    std::unique_ptr<SceneObject> owned(new SceneObject(name));
    owned->_dormant = dormant;
    auto transform = std::make_unique<Transform>();
    transform->_owner = owned.get();
    owned->_transform = transform.get();
    owned->_components.push_back(std::move(transform));
    return owned;
}

// Bypasses Make, so no scene lists the object and no refresh runs; it stays inactive in the
// hierarchy.
std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string_view name) { return NewWithTransform(name, true); }

SceneObject* SceneObject::Create(std::string_view name) { return Make(name, nullptr, nullptr, false); }

SceneObject* SceneObject::Create(std::string_view name, Transform* parent) {
    return Make(name, parent, nullptr, false);
}

SceneObject* SceneObject::Create(std::string_view name, Scene& scene) { return Make(name, nullptr, &scene, false); }

SceneObject* SceneObject::CreateDormant(std::string_view name, Transform* parent, Scene* scene) {
    return Make(name, parent, scene, true);
}

// Sets only the object's own switch; the effective state of the tree is the runtime's to work out.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (Engine* engine = Engine::Current()) engine->runtime().RefreshTree(*this);
}

void SceneObject::Wake() {
    if (!_dormant) return;
    _dormant = false;
    if (Engine* engine = Engine::Current()) engine->runtime().RefreshTree(*this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A layer must be between 0 and 31, got " + std::to_string(layer));
        return;
    }
    _layer = layer;
}

// Index 0 is the transform, so an object with nothing added has a count of 1.
Component* SceneObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return _components[static_cast<std::size_t>(index)].get();
}

// The type's hooks are unknown here, so all three bits are set (1 + 2 + 4 = 7) and marked as
// guessed, which lets the default hook bodies drop theirs.
Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    return Attach(std::move(component), Hooks::All, true);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, HookMask hooks) {
    return Attach(std::move(component), hooks, false);
}

// Takes ownership in every case: when it returns null, the refused component is destroyed with the
// parameter.
Component* SceneObject::Attach(std::unique_ptr<Component> component, HookMask hooks, bool guessed) {
    if (!component) return nullptr;
    if (destroyed()) {
        Debug::LogError("Cannot add a component to a destroyed object.");
        return nullptr;
    }
    if (component->_owner) {
        Debug::LogError("The component already belongs to '" + component->_owner->name() + "'.");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    Component* raw = component.get();
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        // A specialised transform (a UI rectangle) takes the plain one's place.
        if (typeid(*_transform) != typeid(Transform)) {
            Debug::LogError("'" + name() + "' already has a specialised transform.");
            return nullptr;
        }
        transform->_owner = this;
        // The pose is copied while the old transform is still in place. Children belong to the
        // object, not to the transform, so they need no move.
        transform->CopyPoseFrom(*_transform);
        std::unique_ptr<Component> old = std::move(_components.front());
        _components.front() = std::move(component);
        _transform = transform;
        HierarchyChanged();
        // Handles to the old transform read null from here on, though its memory passes to the
        // runtime instead of being freed on the spot.
        old->ReleaseLiveness();
        engine.runtime().Bury(std::move(old));
        return raw;
    }
    component->_owner = this;
    _components.push_back(std::move(component));
    // Comes before the refresh, so cached look-ups made from Awake or OnEnable notice the new
    // component.
    HierarchyChanged();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        // Set before the refresh because DropHook reads the guessed flag once hooks start being
        // called.
        b->_hooks = hooks;
        b->_hooksGuessed = guessed;
        if (!_destroying) engine.runtime().RefreshBehaviour(*b);
    }
    return raw;
}

// Updates the scene pointers of the whole subtree only; moving a root between the scenes' lists is
// up to the caller.
void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

}  // namespace Eng
