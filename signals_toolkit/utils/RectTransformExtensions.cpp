/*
 * Resizes UI rects through their offsets, and measures or tests their areas. The width and height
 * setters go through SetSize, passing the current value for the other axis so that its change is
 * zero. TransformBoundsTo writes to the shared corner buffer.
 */
#include "signals_toolkit/utils/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace OrvikCore::Tools {

using Eng::Bounds;
using Eng::Vector2;
using Eng::Vector3;

std::array<Vector3, 4> RectTransformExtensions::_corners;

void RectTransformExtensions::SetSize(Eng::RectTransform& rect, const Vector2& size) {
    const Eng::Rect r = rect.rect();
    const Vector2 delta = size - Vector2(r.width, r.height);
    const Vector2 pivot = rect.pivot();
    // The growth is split by the pivot so that the pivot point does not move. Going from width 100
    // to 140 with pivot 0.25, the left edge moves by -10 and the right by +30.
    rect.SetOffsetMin(rect.offsetMin() - Vector2::Scale(delta, pivot));
    rect.SetOffsetMax(rect.offsetMax() + Vector2::Scale(delta, Vector2::one - pivot));
}

void RectTransformExtensions::SetWidth(Eng::RectTransform& rect, float width) {
    SetSize(rect, Vector2(width, rect.rect().height));
}

void RectTransformExtensions::SetHeight(Eng::RectTransform& rect, float height) {
    SetSize(rect, Vector2(rect.rect().width, height));
}

Bounds RectTransformExtensions::TransformBoundsTo(const Eng::RectTransform* source, const Eng::Transform& target) {
    if (!source) return Bounds();
    source->GetWorldCorners(_corners);
    // Starting from a real corner keeps the target's origin out of the box unless the rect covers
    // it.
    Vector3 lo = target.InverseTransformPoint(_corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vector3 p = target.InverseTransformPoint(_corners[i]);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds box;
    box.SetMinMax(lo, hi);
    return box;
}

bool RectTransformExtensions::Contains(const Eng::RectTransform& rect, const Vector2& point) {
    const Vector2 a = rect.anchoredPosition();
    const Eng::Rect r = rect.rect();
    return point.x >= a.x - r.width / 2 && point.x <= a.x + r.width / 2 && point.y >= a.y - r.height / 2 &&
           point.y <= a.y + r.height / 2;
}

}  // namespace OrvikCore::Tools
