/*
 * Places a rectangle relative to its parent's by anchors, pivot and size delta. The local position
 * is what is kept; the anchored position is worked out from it and the parent's rectangle when
 * asked for. A change to the placement therefore has to rewrite the local position of this
 * rectangle and of those below it, which ChangeKeepingChildren and OnParentRectChanged do by
 * passing the old and new rectangles down the tree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"

namespace Eng {

ENG_REGISTER_TYPE(RectTransform);

namespace {
// Null stands both for no parent and for a parent that is a plain Transform; callers treat the two
// alike.
RectTransform* AsRect(Transform* t) { return t ? detail::ComponentCast<RectTransform>::From(t) : nullptr; }
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void RectTransform::Fields(FieldVisitor& v) {
    Transform::Fields(v);
    const Vector2 anchored = anchoredPosition();
    const Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, pivot = _pivot;
    // Written directly: children of a loaded or cloned tree place themselves afterwards.
    v.Field("anchorMin", _anchorMin);
    v.Field("anchorMax", _anchorMax);
    v.Field("pivot", _pivot);
    v.Field("sizeDelta", _sizeDelta);
    // The anchored position is derived, so the visitor gets a copy to read or overwrite, and a
    // changed value is applied below. A change in sizeDelta alone needs no move, as the anchor
    // reference does not depend on it.
    _anchoredField = anchored;
    v.Field("anchoredPosition", _anchoredField);
    PoseChanged();  // the visitor may have written the fields
    // Only a real change moves it: walking the fields of an original must leave it as it is.
    if (!Same(_anchoredField, anchored) || !Same(_anchorMin, anchorMin) || !Same(_anchorMax, anchorMax) ||
        !Same(_pivot, pivot))
        SetAnchoredPosition(_anchoredField);
}

Rect RectTransform::parentRect() const {
    if (RectTransform* p = AsRect(parent())) return p->rect();
    return rect();
}

// The point in the parent's space from which the anchored position is measured. In a parent
// spanning -100 to 100 in x, anchors 0 and 1 with a pivot of 0.5 give 0; a pivot of 0 gives -100.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
    const Vector2 amin(p.x + _anchorMin.x * p.width, p.y + _anchorMin.y * p.height);
    const Vector2 amax(p.x + _anchorMax.x * p.width, p.y + _anchorMax.y * p.height);
    return amin + Vector2::Scale(amax - amin, _pivot);
}

// Takes the parent's rectangle as an argument so it can also be worked out for a past one. With a
// parent width of 200, anchors 0 and 1, a size delta of -20 and a pivot of 0.5, the width is 180
// and x is -90.
Rect RectTransform::RectIn(const Rect& p) const {
    const Vector2 size(p.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                       p.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y);
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

// Nothing is cached: each call climbs through the parent rectangles. Without one, the size delta
// is the size itself.
Rect RectTransform::rect() const {
    RectTransform* p = AsRect(parent());
    if (!p) return Rect(-_pivot.x * _sizeDelta.x, -_pivot.y * _sizeDelta.y, _sizeDelta.x, _sizeDelta.y);
    return RectIn(p->rect());
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = localPosition();
    RectTransform* p = AsRect(parent());
    if (!p) return Vector2(local.x, local.y);
    return Vector2(local.x, local.y) - AnchorReference(p->rect());
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2(1.0f, 1.0f) - _pivot);
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    RectTransform* p = AsRect(parent());
    const Vector2 ref = p ? AnchorReference(p->rect()) : Vector2();
    const Vector3 local = localPosition();
    SetLocalPosition({ref.x + v.x, ref.y + v.y, local.z});
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    SetAnchoredPosition(Vector2(v.x, v.y));
    Vector3 local = localPosition();
    local.z = v.z;
    SetLocalPosition(local);
}

template <class F>
void RectTransform::ChangeKeepingChildren(F&& change) {
    // Both values must be read before the change, since they depend on the fields it writes.
    const Rect before = rect();
    const Vector2 anchored = anchoredPosition();
    change();
    PoseChanged();  // the rectangle is part of the placement, whether or not the position moves
    SetAnchoredPosition(anchored);
    const Rect after = rect();
    // The rectangle is relative to the pivot, so moving the pivot shifts x or y and affects the
    // children even when the size stays the same.
    if (before.x != after.x || before.y != after.y || before.width != after.width || before.height != after.height)
        for (int i = 0; i < childCount(); ++i) {
            if (RectTransform* c = AsRect(GetChild(i))) c->OnParentRectChanged(before, after);
        }
}

// The parent already has its new rectangle here while the local position still belongs to the old
// one, so anchoredPosition() would mix the two. A child at local x 90, anchored to a right edge at
// 100, has an offset of -10; when the edge moves to 150 it goes to 140.
void RectTransform::OnParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    const Rect before = RectIn(oldParent);
    const Vector3 local = localPosition();
    const Vector2 anchored = Vector2(local.x, local.y) - AnchorReference(oldParent);
    const Vector2 ref = AnchorReference(newParent);
    SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, local.z});
    const Rect after = RectIn(newParent);
    // If this rectangle came out the same, nothing below it can have changed, and the descent
    // ends.
    if (before.width != after.width || before.height != after.height || before.x != after.x || before.y != after.y)
        for (int i = 0; i < childCount(); ++i) {
            if (RectTransform* c = AsRect(GetChild(i))) c->OnParentRectChanged(before, after);
        }
}

void RectTransform::SetAnchorMin(const Vector2& v) { ChangeKeepingChildren([&] { _anchorMin = v; }); }
void RectTransform::SetAnchorMax(const Vector2& v) { ChangeKeepingChildren([&] { _anchorMax = v; }); }
void RectTransform::SetPivot(const Vector2& v) { ChangeKeepingChildren([&] { _pivot = v; }); }
void RectTransform::SetSizeDelta(const Vector2& v) { ChangeKeepingChildren([&] { _sizeDelta = v; }); }

// Moves the lower left corner and leaves the upper right in place. With a width of 100 and a pivot
// of 0.5, raising the x offset by 10 shrinks the width to 90 and moves the anchored position by 5.
// That position is worked out first, while the old size still holds.
void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2(1.0f, 1.0f) - _pivot);
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, _pivot);
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect p = parentRect();
    const float parentSize = i == 0 ? p.width : p.height;
    Vector2 d = _sizeDelta;
    // Removes the part of the size that the anchors already supply: for 150 in a parent of 200
    // with anchors 0 and 1, the delta is -50.
    d[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(d);
}

// The order is lower left, upper left, upper right, lower right.
void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    for (Vector3& c : corners) c = TransformPoint(c);
}

void RectTransform::DriveAsRoot(const Vector2& size, const Vector3& worldPosition, const Quaternion& rotation,
                                float scale) {
    // Anchors and size go in one change, so the children are placed again only once. The world
    // position follows because the change itself rewrites the local position.
    ChangeKeepingChildren([&] {
        _anchorMin = _anchorMax = Vector2();
        _sizeDelta = size;
    });
    SetPosition(worldPosition);
    SetRotation(rotation);
    SetLocalScale({scale, scale, scale});
}

}  // namespace Eng
