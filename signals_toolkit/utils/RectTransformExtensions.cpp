#include "signals_toolkit/utils/RectTransformExtensions.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace OrvikCore::Tools {

using Eng::Bounds;
using Eng::Vector2;
using Eng::Vector3;

std::array<Vector3, 4> RectTransformExtensions::_corners;

void RectTransformExtensions::SetSize(Eng::RectTransform& rect, const Vector2& size) {
    const Eng::Rect r = rect.rect();
    const Vector2 delta = size - Vector2(r.width, r.height);
    const Vector2 pivot = rect.pivot();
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

float ScrollRectExtensions::NormalizeScrollDistance(const Eng::ScrollRect& scroll, int axis, float distance) {
    const Eng::RectTransform* view = scroll.viewRect();
    const Eng::Rect r = view->rect();
    const Bounds viewBox({r.center().x, r.center().y, 0.0f}, {r.width, r.height, 0.0f});
    const Bounds contentBox = RectTransformExtensions::TransformBoundsTo(scroll.content.Get(), *view);
    return distance / (contentBox.size()[axis] - viewBox.size()[axis]);
}

void ScrollRectExtensions::ScrollToCeneter(Eng::ScrollRect& scroll, const Eng::RectTransform& target) {
    const Eng::RectTransform* view = scroll.viewRect();
    const float d = view->rect().center().y - RectTransformExtensions::TransformBoundsTo(&target, *view).center.y;
    scroll.SetVerticalNormalizedPosition(
        Eng::Mathf::Clamp01(scroll.verticalNormalizedPosition() - NormalizeScrollDistance(scroll, 1, d)));
}

namespace {

// Where x (the pivot's coordinate) may go on one axis so that the target's edges stay within
// the parent's; when the target is the larger, the two limits swap roles.
float KeepBetween(float x, float lo, float hi, bool parentLarger) {
    if (parentLarger) return x < lo ? lo : (x > hi ? hi : x);
    return x < hi ? hi : (x > lo ? lo : x);
}

}  // namespace

void RectTransformUtils::KeepInsideParent(Eng::RectTransform& target, bool forceRebuildLayoutImmediate, float padding) {
    auto* parent = dynamic_cast<Eng::RectTransform*>(target.parent());
    if (!parent) {
        Eng::Debug::LogError("Parent is not RectTransform");
        return;
    }
    if (forceRebuildLayoutImmediate) Eng::LayoutRebuilder::ForceRebuildLayoutImmediate(target);
    std::array<Vector3, 4> p, t;
    parent->GetWorldCorners(p);
    target.GetWorldCorners(t);
    Vector3 pos = target.position();
    const float pL = p[0].x, pB = p[0].y, pR = p[2].x, pT = p[2].y;
    const float tL = t[0].x, tB = t[0].y, tR = t[2].x, tT = t[2].y;
    pos.x = KeepBetween(pos.x, pL + (pos.x - tL) + padding, pR - (tR - pos.x) - padding, pR - pL > tR - tL);
    pos.y = KeepBetween(pos.y, pB + (pos.y - tB) + padding, pT - (tT - pos.y) - padding, pT - pB > tT - tB);
    target.SetPosition(pos);
}

}  // namespace OrvikCore::Tools
