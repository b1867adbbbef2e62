#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace Eng {
class RectTransform;
class Transform;
}  // namespace Eng

namespace OrvikCore::Tools {

class RectTransformExtensions {
public:
    // Resizes about the pivot, whatever the anchors.
    static void SetSize(Eng::RectTransform& rect, const Eng::Vector2& size);
    static void SetSize(Eng::RectTransform& rect, float width, float height) { SetSize(rect, Eng::Vector2(width, height)); }
    static void SetSize(Eng::RectTransform& rect, float size) { SetSize(rect, Eng::Vector2(size, size)); }
    static void SetWidth(Eng::RectTransform& rect, float width);
    static void SetHeight(Eng::RectTransform& rect, float height);
    // The box around the source's world corners seen in the target's local space; an empty box
    // without a source. Not re-entrant: it reuses one corner buffer.
    static Eng::Bounds TransformBoundsTo(const Eng::RectTransform* source, const Eng::Transform& target);
    // Whether the point lies within the rect's size around its anchored position, edges included.
    static bool Contains(const Eng::RectTransform& rect, const Eng::Vector2& point);

private:
    static std::array<Eng::Vector3, 4> _corners;
};

}  // namespace OrvikCore::Tools
