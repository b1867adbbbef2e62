#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Eng {

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle. The
// local position stays the truth (setting a world position moves the element as it should); the
// anchored position is read back from it. When a rectangle changes size, its children keep their
// anchored positions and sizes relative to their anchors.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    // The rectangle in its own space: the pivot at the origin.
    Rect rect() const;

    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    // Keeps the anchored position: the rectangle moves around the new pivot.
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetAnchoredPosition3D(const Vector3& v);
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    enum class Axis { Horizontal = 0, Vertical = 1 };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The rectangle of the parent this one is placed in (its own rect when it is a root).
    Rect parentRect() const;

    // For the canvas: a root rectangle's size and placement are driven.
    void DriveAsRoot(const Vector2& size, const Vector3& worldPosition, const Quaternion& rotation, float scale);

    // Anchors, pivot and size, then the anchored position, which is placed in the parent the
    // rectangle has when the fields are written (a clone keeps it under its new parent). Without
    // an anchored position the rectangle keeps the one it had, as the setters do.
    void Fields(FieldVisitor& v) override;

private:
    // Anchor reference point in the parent's space for a given parent rectangle.
    Vector2 AnchorReference(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    template <class F>
    void ChangeKeepingChildren(F&& change);
    void OnParentRectChanged(const Rect& oldParent, const Rect& newParent);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredField;  // what Fields hands out, since the local position is the truth
};

}  // namespace Eng
