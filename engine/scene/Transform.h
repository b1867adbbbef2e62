#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Eng {

// Pose and place in the hierarchy: a local position, rotation and scale relative to the parent, and
// ordered children. Every scene object has exactly one. World values are computed from the chain of
// parents, and the world position and rotation kept until any pose or parent changes.
class Transform : public Component {
public:
    Transform() = default;

    // Writing the value a field already holds is no change: frames that re-apply an unchanged
    // pose (a settled camera) leave every cache of poses valid.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) {
        if (SameBits(_localPosition, position)) return;
        _localPosition = position;
        PoseChanged();
    }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        if (SameBits(_localRotation, rotation)) return;
        _localRotation = rotation;
        PoseChanged();
    }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) {
        if (SameBits(_localScale, scale)) return;
        _localScale = scale;
        PoseChanged();
    }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    // Counts the writes of the local pose (and of a UI rectangle's placement): while it stays,
    // nothing moved, which is cheaper to ask than comparing poses.
    std::uint64_t poseVersion() const { return _poseVersion; }
    // The same over this transform and its parents: it changes whenever the world pose may have.
    // (Versions only grow, so their sum does whenever any of them does; a change of parents is
    // told by SceneObject::hierarchyVersion.)
    std::uint64_t worldPoseVersion() const;
    // Grows with every change of any transform's pose and of the hierarchy, process wide: while it
    // stays, no world pose anywhere changed, the first thing a per-frame check can ask.
    static std::uint64_t anyPoseVersion() { return s_anyPoseVersion; }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale as a vector: exact unless a rotated parent scales unevenly.
    Vector3 lossyScale() const;

    // Local point to world point (scale, rotation and position of the whole chain).
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Scale and rotation, no position.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    // Turns forward towards the point, up as close to worldUp as it can be. Nothing for a zero
    // direction.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    Transform* parent() const;
    // Moves the object under `parent` (null: to the root of its scene), as the last child. With
    // worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for this transform itself and for any of its descendants.
    bool IsChildOf(const Transform* parent) const;

protected:
    void PoseChanged() {
        ++_poseVersion;
        ++s_anyPoseVersion;
    }

private:
    friend class SceneObject;
    std::vector<std::unique_ptr<SceneObject>>* Siblings() const;
    void CopyPoseFrom(const Transform& other);
    // The world values as last computed, while anyPoseVersion stays what it was then. A copy
    // starts empty: it may stand under other parents.
    struct WorldCache {
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            at = 0;
            return *this;
        }
        std::uint64_t at = 0;
        Vector3 position;
        Quaternion rotation;
        bool hasPosition = false;
        bool hasRotation = false;
    };
    WorldCache& FreshCache() const;

    static inline std::uint64_t s_anyPoseVersion = 1;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one;
    std::uint64_t _poseVersion = 0;
    mutable WorldCache _world;
};

}  // namespace Eng
