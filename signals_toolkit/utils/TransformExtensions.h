#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "signals_toolkit/utils/ChildrenNamed.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Eng {
class Camera;
class Renderer;
}  // namespace Eng

namespace OrvikCore::Tools {

class TransformExtensions {
public:
    static void Reset(Eng::Transform& t);
    static void ResetPosition(Eng::Transform& t) { t.SetLocalPosition(Eng::Vector3::zero); }
    static void ResetRotation(Eng::Transform& t) { t.SetLocalEulerAngles(Eng::Vector3::zero); }
    static void ResetScale(Eng::Transform& t) { t.SetLocalScale(Eng::Vector3::one); }

    // Children from the last index down to startFrom (inclusive); earlier ones stay.
    static void DestroyAllChildren(Eng::Transform& t, int startFrom);
    static void DestroyAllChildren(Eng::Transform& t, const std::vector<Eng::SceneObject*>& except);
    static void DestroyAllChildren(Eng::Transform& t, const Eng::SceneObject* except);
    // Children carrying a T that is not in except; children without a T stay.
    template <class T>
    static void DestroyAllChildren(Eng::Transform& t, const std::vector<T*>& except) {
        for (int i = t.childCount() - 1; i >= 0; --i) {
            Eng::SceneObject* child = t.GetChild(i)->sceneObject();
            T* c = child->GetComponent<T>();
            if (c && std::find(except.begin(), except.end(), c) == except.end()) DestroyChild(child);
        }
    }
    // Re-parents every child, last first, keeping world poses.
    static void MoveAllChildren(Eng::Transform& t, Eng::Transform* newParent);

    // The box of the renderers of the transform and its active descendants, measured with the
    // transform at the origin unrotated (its scale applies); excluded renderers are left out, and
    // with ignoreParticleSystems particle renderers too. An empty box when nothing is left.
    static Eng::Bounds CalculateBounds(Eng::Transform& t, const std::vector<Eng::Renderer*>& except = {});
    static Eng::Bounds CalculateBounds(Eng::Transform& t, bool ignoreParticleSystems,
                                       const std::vector<Eng::Renderer*>& except = {});
    // The same, grown from a point box at the transform's world position.
    static Eng::Bounds CalculateBoundsWithTransforms(Eng::Transform& t);
    // Each transform's renderers, unrotated, added up; the box's centre is pulled back by each
    // transform's world position in turn.
    static Eng::Bounds CalculateBounds(const std::vector<Eng::Transform*>& transforms);

    // Moves the transform to position while every direct child keeps its world position.
    static void PivotTo(Eng::Transform& t, const Eng::Vector3& position);
    static void MovePivotToBoundsCenter(Eng::Transform& t);
    // Faces the way the camera looks, with the camera's up.
    static void BillboardView(Eng::Transform& t, const Eng::Camera& camera);
    static void ScaleAroundRelative(Eng::Transform& target, const Eng::Vector3& pivot, const Eng::Vector3& scaleFactor);
    static void ScaleAround(Eng::Transform& target, const Eng::Vector3& pivot, const Eng::Vector3& newScale);

    // Direct children, in index order, named name (or whose name contains it).
    static ChildrenNamed FindAll(const Eng::Transform& t, std::string_view name, bool contains) {
        return ChildrenNamed(t, std::string(name), contains);
    }

private:
    static void DestroyChild(Eng::SceneObject* child);
};

}  // namespace OrvikCore::Tools
