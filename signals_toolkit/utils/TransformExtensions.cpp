/*
 * Edits transforms and their direct children, and measures the renderers below them. Most
 * measuring is done with the transform temporarily placed at the origin, so the boxes are relative
 * to its pivot; MovePivotToBoundsCenter builds on this and hands the new position to PivotTo. The
 * measuring methods change the live transform while they run, which is why they take it by
 * non-const reference. Destruction goes through DestroyChild, also from the template in the
 * header.
 */
#include "signals_toolkit/utils/TransformExtensions.h"

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "signals_toolkit/utils/SceneObjectExtensions.h"

namespace OrvikCore::Tools {

using Eng::Bounds;
using Eng::Vector3;

namespace {

bool Contains(const std::vector<Eng::Renderer*>& list, const Eng::Renderer* r) {
    return std::find(list.begin(), list.end(), r) != list.end();
}

// Puts the transform at the origin unrotated for the scope, then back on every path.
class AtOrigin {
public:
    // The world pose is saved in the initialisers, before the body overwrites it. Scale is not
    // touched, so it still shows in boxes measured inside the scope.
    explicit AtOrigin(Eng::Transform& t) : _t(t), _position(t.position()), _rotation(t.rotation()) {
        _t.SetPositionAndRotation(Vector3::zero, Eng::Quaternion::identity);
    }
    ~AtOrigin() { _t.SetPositionAndRotation(_position, _rotation); }
    AtOrigin(const AtOrigin&) = delete;
    AtOrigin& operator=(const AtOrigin&) = delete;

private:
    Eng::Transform& _t;
    Vector3 _position;
    Eng::Quaternion _rotation;
};

}  // namespace

void TransformExtensions::Reset(Eng::Transform& t) {
    ResetPosition(t);
    ResetRotation(t);
    ResetScale(t);
}

void TransformExtensions::DestroyChild(Eng::SceneObject* child) { SceneObjectExtensions::DestroySceneObject(child); }

void TransformExtensions::DestroyAllChildren(Eng::Transform& t, int startFrom) {
    // Counting down keeps the remaining indices valid even if a child leaves the list. With 5
    // children and startFrom 3, indices 4 and 3 go; a negative startFrom clears all, and one past
    // the last index does nothing.
    for (int i = t.childCount() - 1; i >= startFrom && i >= 0; --i) DestroyChild(t.GetChild(i)->sceneObject());
}

void TransformExtensions::DestroyAllChildren(Eng::Transform& t, const std::vector<Eng::SceneObject*>& except) {
    for (int i = t.childCount() - 1; i >= 0; --i) {
        Eng::SceneObject* child = t.GetChild(i)->sceneObject();
        // Only direct children are compared, so listing a deeper descendant does not save the
        // child that holds it.
        if (std::find(except.begin(), except.end(), child) == except.end()) DestroyChild(child);
    }
}

void TransformExtensions::DestroyAllChildren(Eng::Transform& t, const Eng::SceneObject* except) {
    for (int i = t.childCount() - 1; i >= 0; --i) {
        Eng::SceneObject* child = t.GetChild(i)->sceneObject();
        // A null except matches no child, so all of them are destroyed.
        if (child != except) DestroyChild(child);
    }
}

void TransformExtensions::MoveAllChildren(Eng::Transform& t, Eng::Transform* newParent) {
    // Re-parenting takes the child out of this list, so counting up would skip the one that slides
    // into its place.
    for (int i = t.childCount() - 1; i >= 0; --i) t.GetChild(i)->SetParent(newParent, true);
}

Bounds TransformExtensions::CalculateBounds(Eng::Transform& t, const std::vector<Eng::Renderer*>& except) {
    // The explicit false selects the overload that does the work.
    return CalculateBounds(t, false, except);
}

Bounds TransformExtensions::CalculateBounds(Eng::Transform& t, bool ignoreParticleSystems,
                                            const std::vector<Eng::Renderer*>& except) {
    std::vector<Eng::Renderer*> renderers;
    t.GetComponentsInChildren(renderers);
    if (renderers.empty()) return Bounds();
    // Must exist before any bounds are read, as world boxes follow the pose. Its destructor puts
    // the pose back when the method returns.
    const AtOrigin scope(t);
    const auto counts = [&](const Eng::Renderer* r) {
        return !Contains(except, r) && !(ignoreParticleSystems && r->isParticleSystem);
    };
    Bounds box;
    // The first renderer that counts replaces the default box instead of growing it, so the origin
    // is not drawn in. If all are filtered out, the default box is returned.
    bool seeded = false;
    for (const Eng::Renderer* r : renderers) {
        if (!counts(r)) continue;
        if (seeded) {
            box.Encapsulate(r->bounds());
        } else {
            box = r->bounds();
            seeded = true;
        }
    }
    return box;
}

Bounds TransformExtensions::CalculateBoundsWithTransforms(Eng::Transform& t) {
    Bounds box(t.position(), Vector3::zero);
    std::vector<Eng::Renderer*> renderers;
    t.GetComponentsInChildren(renderers);
    const AtOrigin scope(t);
    for (const Eng::Renderer* r : renderers) box.Encapsulate(r->bounds());
    return box;
}

Bounds TransformExtensions::CalculateBounds(const std::vector<Eng::Transform*>& transforms) {
    Bounds box;
    std::vector<Eng::Renderer*> renderers;
    for (Eng::Transform* t : transforms) {
        const Eng::Quaternion rotation = t->rotation();
        // Only the rotation is set aside here and put back by hand; unlike with AtOrigin, the
        // transform stays at its world position while it is measured.
        t->SetRotation(Eng::Quaternion::identity);
        t->GetComponentsInChildren(renderers);
        for (const Eng::Renderer* r : renderers) box.Encapsulate(r->bounds());
        box.center -= t->position();
        t->SetRotation(rotation);
    }
    return box;
}

void TransformExtensions::PivotTo(Eng::Transform& t, const Vector3& position) {
    // Children are shifted by the opposite of the coming move, and the parent's move then carries
    // them back. Moving from 2 to 5 with a child at 10, the offset is -3: the child goes to 7 and
    // returns to 10. The offset must be taken before the transform moves.
    const Vector3 offset = t.position() - position;
    for (int i = 0; i < t.childCount(); ++i) {
        Eng::Transform* child = t.GetChild(i);
        child->SetPosition(child->position() + offset);
    }
    t.SetPosition(position);
}

void TransformExtensions::MovePivotToBoundsCenter(Eng::Transform& t) {
    const Bounds b = CalculateBounds(t, false);
    // The box was measured from the origin, so its centre is an offset from the pivot and needs
    // the world position added.
    PivotTo(t, t.position() + b.center);
}

void TransformExtensions::BillboardView(Eng::Transform& t, const Eng::Camera& camera) {
    const Eng::Transform* cam = camera.transform();
    // The camera's own direction is copied rather than aimed at its position, so all objects
    // turned this way lie parallel to each other.
    t.SetRotation(Eng::Quaternion::LookRotation(cam->forward(), cam->up()));
}

void TransformExtensions::ScaleAroundRelative(Eng::Transform& target, const Vector3& pivot, const Vector3& scaleFactor) {
    // The pivot is in the parent's space, like localPosition. With pivot 2, position 5 and factor
    // 2, the new position is 2 + 2 * 3 = 8.
    target.SetLocalPosition(pivot + Vector3::Scale(scaleFactor, target.localPosition() - pivot));
    target.SetLocalScale(Vector3::Scale(target.localScale(), scaleFactor));
}

// Takes the final scale rather than a factor, and derives the ratio per axis. Going from scale 2
// to 3 with pivot 2 and position 6 gives 2 + 4 * 1.5 = 8.
void TransformExtensions::ScaleAround(Eng::Transform& target, const Vector3& pivot, const Vector3& newScale) {
    const Vector3 scale = target.localScale();
    Vector3 position = target.localPosition();
    for (int i = 0; i < 3; ++i) {
        // A zero scale gives no ratio to move by; that component of the position stays.
        if (scale[i] != 0.0f) position[i] = pivot[i] + (position[i] - pivot[i]) * (newScale[i] / scale[i]);
    }
    target.SetLocalPosition(position);
    // The new scale is applied on every axis, including those whose position was left alone.
    target.SetLocalScale(newScale);
}

}  // namespace OrvikCore::Tools
