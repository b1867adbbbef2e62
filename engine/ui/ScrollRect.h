#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

namespace Eng {

class RectTransform;

// A scroll view: content moved inside a viewport (its own rectangle when it has none) by
// dragging, kept from leaving the viewport, gliding on after release. A normalised position is
// 0 with the content's left (bottom) edge on the viewport's and 1 with its right (top) edge on
// the viewport's; content that fits the viewport counts as its full size.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // Velocity kept after one second of gliding.
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged;

    RectTransform* rectTransform() const;
    RectTransform* viewRect() const;

    // In the content's parent space, units per second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(const Vector2& v) { _velocity = v; }
    void StopMovement() { _velocity = Vector2(); }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Both boxes in the viewport's space.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far a move of the content by `delta` (viewport space) must be undone to keep it in view.
    Vector2 Overshoot(const Vector2& delta) const;
    bool PointerInView(const PointerEventData& eventData, Vector2& local) const;
    Vector2 ContentPosition() const;
    void SetContentPosition(const Vector2& position);
    Vector2 ViewToContentParent(const Vector2& delta) const;
    void NotifyIfMoved();

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _prevPosition;
    Bounds _prevContentBounds;
    Bounds _prevViewBounds;
};

}  // namespace Eng
