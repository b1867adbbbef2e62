/*
 * Projects a world point through the camera and moves a UI element to the result. The setters,
 * validation and the three update hooks all end in Place, which reads the point, converts it
 * according to the canvas's render mode, adds the screen offset, applies the borders and then
 * jumps or eases to the target. The setters and validation pass -1 to jump, while the hooks pass
 * their time step so that smoothing can work. Canvas, camera and rectangles are looked up on first
 * need and then kept.
 */
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(WorldSpaceToCanvasSpace);

using Eng::Vector3;
using Tools::UpdateMethod;

void WorldSpaceToCanvasSpace::Fields(Eng::FieldVisitor& v) {
    CoreBehaviour::Fields(v);
    v.Field("_worldPosition", _worldPosition);
    v.Field("_followWorldObject", _followWorldObject);
    v.Field("offset", offset);
    v.Field("offsetWorld", offsetWorld);
    v.Field("borders", borders);
    v.Field("bordersOffset", bordersOffset);
    v.Field("applyBorderToSize", applyBorderToSize);
    v.Field("updateMethod", updateMethod);
    v.Field("smoothFollow", smoothFollow);
    v.Field("smoothFollowSpeed", smoothFollowSpeed);
    v.Field("_camera", _camera);
}

// While a transform is followed, the new point is only stored; it shows once following stops.
void WorldSpaceToCanvasSpace::worldPosition(const Vector3& value) {
    _worldPosition = value;
    Place(-1);
}

// Passing null falls back to _worldPosition, so the element jumps to the last stored point.
void WorldSpaceToCanvasSpace::followWorldObject(Eng::Transform* value) {
    _followWorldObject = value;
    Place(-1);
}

Eng::Camera* WorldSpaceToCanvasSpace::camera() {
    if (!_camera) _camera = Eng::Camera::main();
    return _camera.Get();
}

// Once found, the canvas is kept, so moving the element under another canvas later isn't noticed.
// The same holds for the parent rectangle below.
Eng::Canvas* WorldSpaceToCanvasSpace::canvas() {
    if (!_canvas) _canvas = GetComponentInParent<Eng::Canvas>(true);
    return _canvas.Get();
}

Eng::RectTransform* WorldSpaceToCanvasSpace::parentRT() {
    // The cast gives null when the parent is missing or is a plain transform, so callers must
    // check.
    if (!_parentRT) _parentRT = dynamic_cast<Eng::RectTransform*>(transform()->parent());
    return _parentRT.Get();
}

Eng::RectTransform* WorldSpaceToCanvasSpace::rectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Eng::RectTransform*>(transform());
    return _rectTransform.Get();
}

Vector3 WorldSpaceToCanvasSpace::followPosition() const {
    const Eng::Transform* followed = _followWorldObject.Get();
    return (followed ? followed->position() : _worldPosition) + offsetWorld;
}

// Does the whole placement in one pass. The order matters: the borders are applied after the
// offset, so the offset can't push the target back over them, and smoothing comes last, so it
// eases towards the already limited target.
void WorldSpaceToCanvasSpace::Place(float dt) {
    Eng::Canvas* c = canvas();
    Eng::Camera* cam = camera();
    if (!c || !cam) return;
    const Vector3 p = followPosition();
    Vector3 s;
    switch (c->renderMode()) {
        case Eng::RenderMode::ScreenSpaceOverlay: {
            s = cam->WorldToScreenPoint(p);
            // A point behind the camera would show mirrored; negated it lands beyond the opposite edges.
            const Eng::Transform* camT = cam->transform();
            if (Vector3::Dot(p - camT->position(), camT->forward()) < 0) {
                s.x = -s.x;
                s.y = -s.y;
            }
            break;
        }
        case Eng::RenderMode::ScreenSpaceCamera: {
            // On a camera canvas the screen point is only halfway: it still has to be cast onto
            // the parent rectangle's plane to become a world position.
            const Vector3 screen = cam->ViewportToScreenPoint(cam->WorldToViewportPoint(p));
            if (Eng::RectTransform* plane = parentRT())
                Eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, Eng::Vector2(screen.x, screen.y), cam,
                                                                              s);
            break;
        }
        default: break;
    }
    s.x += offset.x;
    s.y += offset.y;
    s.z = 0;
    if (borders != Borders::None) KeepInsideBorders(s);
    Eng::Transform* t = transform();
    if (smoothFollow && dt > 0) {
        // The fraction of the remaining distance covered in this step. At speed 10 a step of 0.02
        // s covers 0.2 of it, and from 0.1 s on the clamp holds it at 1, so a long frame can't
        // overshoot.
        const float k = Eng::Mathf::Clamp01(smoothFollowSpeed * dt);
        const Vector3 current = t->position();
        t->SetPosition(current + (s - current) * k);
    } else {
        t->SetPosition(s);
    }
}

// Changes s in place, one axis per flag. The near border of an axis is handled before the far one,
// so when both apply the top or right border has the last word.
void WorldSpaceToCanvasSpace::KeepInsideBorders(Vector3& s) {
    const float w = static_cast<float>(Eng::Screen::width());
    const float h = static_cast<float>(Eng::Screen::height());
    const float o = bordersOffset;
    // Where the element stands before this placement, in screen pixels.
    Eng::Vector2 size;
    Eng::Vector2 pivot(0.5f, 0.5f);
    if (Eng::RectTransform* rt = rectTransform()) {
        const Vector3 scale = rt->lossyScale();
        size = Eng::Vector2(rt->rect().width * scale.x, rt->rect().height * scale.y);
        pivot = rt->pivot();
    }
    // The pivot tells how much of the size lies left of and below the position: 100 wide with
    // pivot 0.5 at x 40 spans -10 to 90.
    const Vector3 at = transform()->position();
    const float xMin = at.x - size.x * pivot.x;
    const float yMin = at.y - size.y * pivot.y;
    const float xMax = xMin + size.x;
    const float yMax = yMin + size.y;
    // Without the size rule the point itself stops at the border; with it, the rectangle's edge.
    auto keepAbove = [&](float& v, float edge, float extent, float pivotAt) {
        if (applyBorderToSize) {
            // Puts the near edge exactly on the margin: margin 10, extent 100 and pivot 0.5 give
            // 60.
            if (edge < o) v = o + extent * pivotAt;
        } else if (v < o) {
            v = o;
        }
    };
    auto keepBelow = [&](float& v, float edge, float extent, float pivotAt, float screen) {
        if (applyBorderToSize) {
            // The mirror case uses the part beyond the pivot: on a screen of 1080 with the same
            // numbers, 1080 - 10 - 50 gives 1020.
            if (edge > screen - o) v = screen - o - extent * (1 - pivotAt);
        } else if (v > screen - o) {
            v = screen - o;
        }
    };
    if (HasBorder(borders, Borders::Bottom)) keepAbove(s.y, yMin, size.y, pivot.y);
    if (HasBorder(borders, Borders::Top)) keepBelow(s.y, yMax, size.y, pivot.y, h);
    if (HasBorder(borders, Borders::Left)) keepAbove(s.x, xMin, size.x, pivot.x);
    if (HasBorder(borders, Borders::Right)) keepBelow(s.x, xMax, size.x, pivot.x, w);
}

void WorldSpaceToCanvasSpace::ValidateInternal(bool) { Place(-1); }

void WorldSpaceToCanvasSpace::Update() {
    // Each hook tests for a different value of updateMethod, so a given setting places the element
    // from one hook at most.
    if (updateMethod == UpdateMethod::EveryFrame) Place(Eng::Time::deltaTime());
}

void WorldSpaceToCanvasSpace::LateUpdate() {
    if (updateMethod == UpdateMethod::LateInFrame) Place(Eng::Time::deltaTime());
}

void WorldSpaceToCanvasSpace::FixedUpdate() {
    // Uses the physics step's own duration, so the smoothing fraction matches how often this hook
    // runs.
    if (updateMethod == UpdateMethod::PhysicsStep) Place(Eng::Time::fixedDeltaTime());
}

}  // namespace OrvikCore::Game
