#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Eng {

ENG_REGISTER_TYPE(Canvas);
ENG_REGISTER_TYPE(CanvasScaler);
ENG_REGISTER_TYPE(CanvasGroup);

void Canvas::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("renderMode", renderMode);
    v.Field("scaleFactor", scaleFactor);
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
    v.Field("sortingOrder", sortingOrder);
    v.Field("overrideSorting", overrideSorting);
}

void CanvasScaler::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("scaleFactor", scaleFactor);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasGroup::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = transform()->parent(); p; p = p->parent()) {
        if (Canvas* c = p->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    }
    return root;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

int Canvas::renderOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return rootCanvas()->sortingOrder;
}

void Canvas::UpdateFromScreen() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Apply();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float s = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const Vector2 size(w / s, h / s);
    if (renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera)) {
        rt->DriveAsRoot(size, {w * 0.5f, h * 0.5f, 0.0f}, Quaternion::identity, s);
    } else if (renderMode == RenderMode::ScreenSpaceCamera) {
        const Transform* cam = worldCamera->transform();
        const Vector3 center = worldCamera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        const float viewHeight = worldCamera->orthographic
                                     ? 2.0f * worldCamera->orthographicSize
                                     : 2.0f * planeDistance * std::tan(worldCamera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        rt->DriveAsRoot(size, center, cam->rotation(), viewHeight / size.y);
    }
}

void Canvas::OnEnable() {
    UISystem::Instance().Register(*this);
    UpdateFromScreen();
}

void Canvas::OnDisable() { UISystem::Instance().Unregister(*this); }

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::pow(2.0f, logW + (logH - logW) * match);
}

void CanvasScaler::Apply() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->scaleFactor = ComputeScaleFactor();
}

void CanvasScaler::OnEnable() {
    Apply();
    // A canvas that woke before its scaler (listed first) was placed with its old scale.
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) canvas->UpdateFromScreen();
}

}  // namespace Eng
