/*
 * Converts between local and world poses by walking the chain of parents, and edits the tree:
 * sibling order and parentage. Scene objects are owned by their parent's _children or their
 * scene's _roots, so a move hands a unique_ptr from one vector to another. World position and
 * rotation are cached against a process-wide version, which works only if every pose write goes
 * through PoseChanged. SetParent joins both halves: it reads the world pose, relinks the object,
 * solves for the new local pose and then has the runtime refresh activity.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Eng {

namespace {
// Component-wise division in which a zero scale maps to zero instead of infinity.
Vector3 Divide(const Vector3& v, const Vector3& by) {
    // An axis flattened by a zero scale cannot be recovered, so the inverse functions return 0
    // there.
    auto d = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {d(v.x, by.x), d(v.y, by.y), d(v.z, by.z)};
}
}  // namespace

Transform* Transform::parent() const {
    SceneObject* o = sceneObject();
    return o && o->_parent ? o->_parent->_transform : nullptr;
}

std::uint64_t Transform::worldPoseVersion() const {
    std::uint64_t sum = 0;
    for (const Transform* t = this; t; t = t->parent()) sum += t->_poseVersion;
    return sum;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    SceneObject* o = sceneObject();
    return o ? static_cast<int>(o->_children.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    // Also covers a transform without a scene object, whose childCount is 0.
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index));
        return nullptr;
    }
    return sceneObject()->_children[static_cast<std::size_t>(index)]->_transform;
}

// Needs a scene object; callers test for one first. The result points at the live owning vector,
// so reordering it reorders the hierarchy.
std::vector<std::unique_ptr<SceneObject>>* Transform::Siblings() const {
    SceneObject* o = sceneObject();
    if (o->_parent) return &o->_parent->_children;
    return o->_scene ? &o->_scene->_roots : nullptr;  // a detached root has no siblings
}

int Transform::GetSiblingIndex() const {
    SceneObject* o = sceneObject();
    auto* siblingList = o ? Siblings() : nullptr;
    if (!siblingList) return 0;
    auto& siblings = *siblingList;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == o) return static_cast<int>(i);
    }
    // Zero is also the answer when there is no sibling list, so it does not prove the object is
    // first.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* o = sceneObject();
    auto* siblingList = o ? Siblings() : nullptr;
    if (!siblingList) return;
    auto& siblings = *siblingList;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto first = siblings.begin();
    // Rotating shifts the objects in between by one place and keeps their order. In [A, B, C, D],
    // moving 0 to 2 gives [B, C, A, D], and moving 3 to 1 gives [A, D, B, C].
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to) std::rotate(first + to, first + from, first + from + 1);
}

void Transform::SetAsLastSibling() {
    SceneObject* o = sceneObject();
    if (auto* siblings = o ? Siblings() : nullptr) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* o = sceneObject();
    if (!o) return;
    SceneObject* p = newParent ? newParent->sceneObject() : nullptr;
    // Setting the present parent again changes nothing, not even the place among the siblings.
    if (p == o->_parent) return;
    // A cycle would cut the subtree off from its scene and make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + o->name() + "' a child of itself or of one of its descendants.");
        return;
    }
    if (o->_destroying || (p && (p->_destroying || p->destroyed()))) {
        Debug::LogError("Cannot change the parent of '" + o->name() + "' while it or its new parent is being destroyed.");
        return;
    }
    if (!o->_scene || (p && !p->_scene)) {
        Debug::LogError("Cannot change the parent of '" + o->name() + "': templates stay outside every scene.");
        return;
    }
    // Read before relinking, as these getters go through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    auto& from = *Siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& ptr) { return ptr.get() == o; });
    // Ownership is held here between the two lists; the object keeps its address, so `o` stays
    // valid.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    if (p) {
        o->_parent = p;
        if (o->_scene != p->_scene) o->SetSceneRecursive(p->_scene);
        p->_children.push_back(std::move(owned));
    } else {
        o->_parent = nullptr;
        o->_scene->_roots.push_back(std::move(owned));
    }
    // Has to come before the world values are used below, or results cached under the old parent
    // would still count as current.
    SceneObject::HierarchyChanged();
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one;
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        SetLocalScale(Divide(worldScale, parentScale));
    }
    // Runs last because it may call hooks, which then find the final place and pose. The new
    // parent may differ in activity from the old one.
    if (Engine* engine = Engine::Current()) engine->runtime().RefreshTree(*o);
}

void Transform::CopyPoseFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    // One version step covers all three fields, and it is taken even if the values were equal.
    PoseChanged();
}

// Drops both values once any pose has changed; each is recomputed when next asked for. `at` starts
// at 0 and the global version at 1, so a new cache never passes for current.
Transform::WorldCache& Transform::FreshCache() const {
    if (_world.at != s_anyPoseVersion) {
        _world.at = s_anyPoseVersion;
        _world.hasPosition = _world.hasRotation = false;
    }
    return _world;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // A root's local pose is its world pose, so it needs no cache.
    if (!p) return _localPosition;
    WorldCache& cache = FreshCache();
    if (!cache.hasPosition) {
        cache.position = p->TransformPoint(_localPosition);
        cache.hasPosition = true;
    }
    return cache.position;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* p = parent();
    // Goes through the local setter, so a result with the same bits leaves the caches valid.
    SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return _localRotation;
    WorldCache& cache = FreshCache();
    if (!cache.hasRotation) {
        // The recursion fills the caches of the parents too, which their other children then
        // reuse.
        cache.rotation = p->rotation() * _localRotation;
        cache.hasRotation = true;
    }
    return cache.rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* p = parent();
    // World is parent times local, so local is the parent's inverse times world.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * rotation : rotation);
}

// Both setters solve against the parent alone, so neither disturbs the other's result.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Scale, then rotation, then position: with scale 2, no rotation and position x = 1, a point
    // at x = 3 lands at 7.
    const Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, point);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Transform* p = parent();
    // Undoes the outermost parent first, then each step in reverse: x = 7 from the example above
    // gives (7 - 1) / 2 = 3.
    const Vector3 inParent = p ? p->InverseTransformPoint(point) : point;
    return Divide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    // Leaves out the position, so moving a transform does not change the result.
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, vector);
    const Transform* p = parent();
    return p ? p->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformVector(vector) : vector;
    return Divide(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A squared length below 1e-12 means the target is closer than 1e-6, too near to give a
    // direction; the rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace Eng
