/*
 * Keeps root screen-space canvases fitted to the screen or to their camera's view, and works out
 * the scale that makes a UI laid out for one resolution fit another. UpdateFromScreen first looks
 * up the hierarchy, then lets an active scaler refresh the scale factor, and calls Place only if
 * the inputs differ from those recorded in _placed. Place computes the size and pose and hands
 * them to the RectTransform through DriveAsRoot. Setters and field visits raise one version number
 * shared by all canvases and scalers.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Eng {

ENG_REGISTER_TYPE(Canvas);
ENG_REGISTER_TYPE(CanvasScaler);
ENG_REGISTER_TYPE(CanvasGroup);

// A visit may write any field: placing looks again.
void Canvas::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("renderMode", _renderMode);
    v.Field("scaleFactor", _scaleFactor);
    v.Field("worldCamera", _worldCamera);
    v.Field("planeDistance", _planeDistance);
    v.Field("sortingOrder", sortingOrder);
    v.Field("overrideSorting", overrideSorting);
    SettingsChanged();
}

void CanvasScaler::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("uiScaleMode", _uiScaleMode);
    v.Field("scaleFactor", _scaleFactor);
    v.Field("referenceResolution", _referenceResolution);
    v.Field("matchWidthOrHeight", _matchWidthOrHeight);
    Canvas::SettingsChanged();
}

void Canvas::SetRenderMode(RenderMode mode) { Change(_renderMode, mode); }
void Canvas::SetScaleFactor(float factor) { Change(_scaleFactor, factor); }
void Canvas::SetPlaneDistance(float distance) { Change(_planeDistance, distance); }
void Canvas::SetWorldCamera(Camera* camera) {
    if (_worldCamera.Get() == camera) return;
    _worldCamera = camera;
    SettingsChanged();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) { Canvas::Change(_uiScaleMode, mode); }
void CanvasScaler::SetScaleFactor(float factor) { Canvas::Change(_scaleFactor, factor); }
// The two components are compared separately, so a new pair may raise the settings version twice,
// while an equal pair leaves it alone.
void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    Canvas::Change(_referenceResolution.x, resolution.x);
    Canvas::Change(_referenceResolution.y, resolution.y);
}
void CanvasScaler::SetMatchWidthOrHeight(float match) { Canvas::Change(_matchWidthOrHeight, match); }

void CanvasGroup::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

// Refills the cache behind lookups(). The search for an enclosing canvas starts at the parent,
// because starting at this object would find this canvas itself. The stamped hierarchy version
// keeps the raw pointers in use only until the hierarchy next changes.
const Canvas::Lookups& Canvas::LookUp() const {
    Transform* t = transform();
    Transform* p = t->parent();
    _lookups.root = !p || !p->GetComponentInParent<Canvas>();
    _lookups.rect = detail::ComponentCast<RectTransform>::From(t);
    _lookups.scaler = GetComponent<CanvasScaler>();
    _lookups.version = SceneObject::hierarchyVersion();
    return _lookups;
}

bool Canvas::isRootCanvas() const { return lookups().root; }

// Walks all the way up without stopping at the first match, so the outermost active canvas wins.
// With none above, the canvas is its own root.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = transform()->parent(); p; p = p->parent()) {
        if (Canvas* c = p->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    }
    return root;
}

RectTransform* Canvas::rectTransform() const { return lookups().rect; }

// A nested canvas sorts with its root unless it overrides sorting.
int Canvas::renderOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return rootCanvas()->sortingOrder;
}

Canvas::Lens Canvas::LensOf(const Camera& camera) {
    return {camera.orthographic, camera.orthographicSize, camera.fieldOfView, camera.aspect()};
}

// Comparing floats by their bits also makes a NaN equal to itself, so it does not force a
// placement every frame.
Canvas::Inputs Canvas::InputsNow(const Lookups& found, const Camera* camera) const {
    return {Transform::anyPoseVersion(),
            found.version,
            camera,
            Screen::width(),
            Screen::height(),
            std::bit_cast<std::uint32_t>(_scaleFactor),
            std::bit_cast<std::uint32_t>(_planeDistance)};
}

// Every frame, so it costs a few comparisons unless something it depends on changed: while no
// pose anywhere changed, the inputs at hand decide without the camera's geometry.
void Canvas::UpdateFromScreen() {
    const Lookups& found = lookups();
    if (!found.root || !found.rect) return;
    // Camera mode without a camera falls back to overlay placement.
    const bool overlay =
        _renderMode == RenderMode::ScreenSpaceOverlay || (_renderMode == RenderMode::ScreenSpaceCamera && !_worldCamera);
    if (!overlay && _renderMode != RenderMode::ScreenSpaceCamera) return;  // world space: stays where it was put
    // Has to come before InputsNow, which reads _scaleFactor. The field is written directly, so a
    // scale that follows the screen does not raise the settings version.
    if (found.scaler && found.scaler->isActiveAndEnabled()) _scaleFactor = found.scaler->ComputeScaleFactor();
    const Camera* camera = overlay ? nullptr : _worldCamera.Get();
    if (_placed.inputs == InputsNow(found, camera) && (!camera || _placed.lens == LensOf(*camera))) return;
    Place(found, camera);
}

// (Compares values at hand with the record: a record just written would be read back before its
// stores land.)
void Canvas::Place(const Lookups& found, const Camera* camera) {
    Inputs inputs = InputsNow(found, camera);
    const Lens lens = camera ? LensOf(*camera) : Lens{};
    Vector3 center;
    Quaternion rotation;
    float viewHeight = 0.0f;
    if (camera) {
        center = camera->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance});
        rotation = camera->transform()->rotation();
        // The orthographic size is half the view's height. In perspective the height grows with
        // distance: at 100 units and a 60 degree field of view it is 2 * 100 * tan(30°), about
        // 115.5.
        viewHeight = lens.orthographic ? 2.0f * lens.orthographicSize
                                       : 2.0f * _planeDistance * std::tan(lens.fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    RectTransform& rect = *found.rect;
    Placement& last = _placed;
    // Copying the old anyPoses leaves that counter out of the comparison. Whether this rectangle
    // itself was moved is told by its own worldPoseVersion instead.
    Inputs sinceMoved = inputs;
    sinceMoved.anyPoses = last.inputs.anyPoses;
    if (last.inputs == sinceMoved && last.lens == lens && SameBits(last.center, center) &&
        SameBits(last.rotation, rotation) && last.viewHeight == viewHeight && last.poses == rect.worldPoseVersion()) {
        last.inputs.anyPoses = inputs.anyPoses;  // something else moved
        return;
    }

    const float w = static_cast<float>(inputs.screenWidth);
    const float h = static_cast<float>(inputs.screenHeight);
    // A zero, negative or NaN factor counts as 1, which keeps the divisions below finite. For a
    // 1920x1080 screen and a factor of 2, the rectangle is 960x540 units; as an overlay it is
    // centred at (960, 540) with scale 2.
    const float s = _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    const Vector2 size(w / s, h / s);
    if (camera) {
        // The last argument is world units per canvas unit: a view 115.5 high over 540 units gives
        // about 0.214.
        rect.DriveAsRoot(size, center, rotation, viewHeight / size.y);
    } else {
        rect.DriveAsRoot(size, {w * 0.5f, h * 0.5f, 0.0f}, Quaternion::identity, s);
    }
    // Read again after driving the rectangle, since that may itself raise the version; the older
    // value would make the next frame look changed.
    inputs.anyPoses = Transform::anyPoseVersion();
    _placed = {inputs, rect.worldPoseVersion(), lens, center, rotation, viewHeight};
}

void Canvas::OnEnable() {
    UISystem::Instance().Register(*this);
    UpdateFromScreen();
}

void Canvas::OnDisable() { UISystem::Instance().Unregister(*this); }

// Blends the width and height ratios as logarithms, so doubling and halving weigh the same. On a
// 1600x600 screen with an 800x600 reference, the logs are 1 and 0: a match of 0 gives 2, a match
// of 1 gives 1, and 0.5 gives 2^0.5, about 1.41. The result is cached until the screen or a
// setting changes; the cache starts with a width of -1, which no real screen matches.
float CanvasScaler::ComputeScaleFactor() const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    const int width = Screen::width(), height = Screen::height();
    Computed& last = _computed;
    if (last.screenWidth == width && last.screenHeight == height && last.referenceResolution.x == _referenceResolution.x &&
        last.referenceResolution.y == _referenceResolution.y && last.matchWidthOrHeight == _matchWidthOrHeight)
        return last.scale;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float logW = std::log2(w / _referenceResolution.x);
    const float logH = std::log2(h / _referenceResolution.y);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    last = {width, height, _referenceResolution, _matchWidthOrHeight, std::pow(2.0f, logW + (logH - logW) * match)};
    return last.scale;
}

// Goes through the setter, so a changed scale does raise the settings version, unlike the refresh
// in UpdateFromScreen.
void CanvasScaler::Apply() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(ComputeScaleFactor());
}

void CanvasScaler::OnEnable() {
    Apply();
    // A canvas that woke before its scaler (listed first) was placed with its old scale.
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) canvas->UpdateFromScreen();
}

}  // namespace Eng
