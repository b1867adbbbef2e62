#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Eng {
class RectTransform;
class ScrollRect;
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

class ScrollRectExtensions {
public:
    // The part of the scrollable length (content minus view, along axis 0, 1 or 2) that distance
    // makes; another axis throws std::out_of_range.
    static float NormalizeScrollDistance(const Eng::ScrollRect& scroll, int axis, float distance);
    // Scrolls vertically so that the target's centre comes to the view's centre, as far as the
    // content allows.
    static void ScrollToCeneter(Eng::ScrollRect& scroll, const Eng::RectTransform& target);
};

class RectTransformUtils {
public:
    // Moves the target so that it stays within its parent's rectangle, padding included; on an
    // axis where the target is the larger, it is moved so that it covers the parent instead.
    static void KeepInsideParent(Eng::RectTransform& target, bool forceRebuildLayoutImmediate, float padding);
};

}  // namespace OrvikCore::Tools
