/*
 * Moves content under a viewport by pointer drags, by a decaying velocity and by normalised
 * positions. The bounds of both are compared in the viewport's space, while the content's position
 * and velocity live in its parent's space, so moves are converted between the two. Drag events
 * place the content at once; LateUpdate then either glides or, during a drag, measures the
 * velocity the glide will start from, and finally notifies listeners. Edge clamping and normalised
 * positions both rest on ContentBounds being at least as large as the view.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Eng {
namespace {

// A vector in `from`'s space expressed in `to`'s (null: world space).
Vector2 Convert(const Transform* from, const Transform* to, const Vector2& v) {
    Vector3 w(v.x, v.y, 0.0f);
    // Goes through world space, so differing scales and rotations of the two transforms count.
    // Meant for moves, not points; z is dropped at the end.
    if (from) w = from->TransformVector(w);
    if (to) w = to->InverseTransformVector(w);
    return {w.x, w.y};
}

}  // namespace

ENG_REGISTER_TYPE(ScrollRect);

void ScrollRect::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
}

RectTransform* ScrollRect::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return Bounds();
    const Rect r = view->rect();
    return Bounds({r.center().x, r.center().y, 0.0f}, {r.width, r.height, 0.0f});
}

Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    const RectTransform* view = viewRect();
    if (!c || !view) return Bounds();
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Vector3 lo = view->InverseTransformPoint(corners[0]), hi = lo;
    for (const Vector3& w : corners) {
        const Vector3 p = view->InverseTransformPoint(w);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    // Content smaller than the view counts as view-sized, grown away from its pivot, so that it
    // rests against the edge its pivot names.
    const Bounds vb = ViewBounds();
    Vector3 center = b.center, size = b.size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = vb.size()[axis] - size[axis];
        if (excess > 0.0f) {
            // The edge on the pivot's side stays put. Content from -30 to 30 in a view 100 high,
            // with pivot y 1: excess is 40, the center drops by 20 and the box becomes -70 to 30.
            center[axis] -= excess * (c->pivot()[axis] - 0.5f);
            size[axis] = vb.size()[axis];
        }
    }
    return Bounds(center, size);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds cb = ContentBounds(), vb = ViewBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    if (hidden <= 0.0f || Mathf::Approximately(cb.size()[axis], vb.size()[axis]))
        return vb.min()[axis] > cb.min()[axis] ? 1.0f : 0.0f;
    // View 0 to 100 and content -50 to 250: 200 is hidden and 50 of it lies before the view,
    // giving 0.25.
    return (vb.min()[axis] - cb.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Bounds cb = ContentBounds(), vb = ViewBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    Vector2 move;
    // Inverse of NormalizedPosition: for 0.25 with 200 hidden, the content's min edge belongs 50
    // before the view's. The value is not clamped here; LateUpdate pulls back what overshoots on
    // an enabled axis once no drag holds it.
    move[axis] = vb.min()[axis] - value * hidden - cb.min()[axis];
    SetContentPosition(ContentPosition() + ViewToContentParent(move));
    _velocity[axis] = 0.0f;
}

Vector2 ScrollRect::Overshoot(const Vector2& delta) const {
    const Bounds cb = ContentBounds(), vb = ViewBounds();
    Vector2 offset;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // The content box is no smaller than the view, so apart from rounding only one side can
        // gap. View 0 to 100, content 0 to 300 and delta 20: gapAtMin is -20, which takes the move
        // back.
        const float gapAtMin = vb.min()[axis] - (cb.min()[axis] + delta[axis]);
        const float gapAtMax = vb.max()[axis] - (cb.max()[axis] + delta[axis]);
        if (gapAtMin < -0.001f) offset[axis] = gapAtMin;
        else if (gapAtMax > 0.001f) offset[axis] = gapAtMax;
    }
    return offset;
}

Vector2 ScrollRect::ContentPosition() const {
    const Vector3 p = content->localPosition();
    return {p.x, p.y};
}

void ScrollRect::SetContentPosition(const Vector2& position) {
    const Vector3 p = content->localPosition();
    content->SetLocalPosition({position.x, position.y, p.z});
}

Vector2 ScrollRect::ViewToContentParent(const Vector2& delta) const {
    return Convert(viewRect(), content->parent(), delta);
}

// True wherever the pointer's ray meets the view's plane, even outside the rectangle, so a drag
// goes on past the viewport's edge.
bool ScrollRect::PointerInView(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* view = viewRect();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) _velocity = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    if (!PointerInView(eventData, _pointerStart)) return;
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!_dragging || eventData.button != InputButton::Left || !content || !PointerInView(eventData, local)) return;
    const Vector2 current = ContentPosition();
    // Measured from where the drag began, not from the last event: a pointer that overruns the
    // edge by 30 must come back those 30 before the content follows again.
    Vector2 target = _contentStart + ViewToContentParent(local - _pointerStart);
    if (!horizontal) target.x = current.x;
    if (!vertical) target.y = current.y;
    const Vector2 viewMove = Convert(content->parent(), viewRect(), target - current);
    SetContentPosition(target + ViewToContentParent(Overshoot(viewMove)));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) _dragging = false;
}

void ScrollRect::OnEnable() { _prevContentBounds = _prevViewBounds = Bounds(); }

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    if (!_dragging && dt > 0.0f) {
        const Vector2 current = ContentPosition();
        Vector2 position = current;
        const bool axes[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            if (!inertia || !axes[axis]) {
                _velocity[axis] = 0.0f;
                continue;
            }
            // The power makes the decay independent of frame rate: at 0.135, a velocity of 1000
            // falls to 135 after one second, in however many steps. Below 1 unit per second it is
            // zeroed, so that the glide ends instead of creeping on.
            _velocity[axis] *= std::pow(decelerationRate, dt);
            if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            position[axis] += _velocity[axis] * dt;
        }
        // Gliding stops at the edge; content left outside (resized, moved by code) comes back.
        const Vector2 over = Overshoot(Convert(content->parent(), viewRect(), position - current));
        for (int axis = 0; axis < 2; ++axis)
            if (over[axis] != 0.0f) _velocity[axis] = 0.0f;
        position += ViewToContentParent(over);
        if (!(position == current)) SetContentPosition(position);
    }
    if (_dragging && inertia && dt > 0.0f) {
        const Vector2 measured = (ContentPosition() - _prevPosition) / dt;
        // Smooths out uneven pointer steps: a frame of 0.02 s takes the velocity a fifth of the
        // way to the measured one. Must run before NotifyIfMoved, which overwrites _prevPosition.
        _velocity = Vector2::Lerp(_velocity, measured, dt * 10.0f);
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Bounds cb = ContentBounds(), vb = ViewBounds();
    const Vector2 position = ContentPosition();
    if (cb == _prevContentBounds && vb == _prevViewBounds && position == _prevPosition) return;
    // Stored before the listeners run: content moved by a listener then differs from these and is
    // reported next frame.
    _prevContentBounds = cb;
    _prevViewBounds = vb;
    _prevPosition = position;
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace Eng
