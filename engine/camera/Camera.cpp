/*
 * Converts points between world, viewport and pixel coordinates, and keeps the list of enabled
 * cameras that the main-camera lookup searches. World and screen conversions are chained through
 * viewport space, so the lens maths sits in one pair of methods and the pixel rectangle in
 * another. Results are worked out on each call from the transform, the lens fields and the target
 * or screen size; no matrix is cached, so a changed field counts at once.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/data/ShapeFields.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace Eng {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
// The pointers do not own their cameras.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Keeps divisions by a depth of exactly zero finite.
float SafeDepth(float z) { return std::fabs(z) < 1e-7f ? (z < 0.0f ? -1e-7f : 1e-7f) : z; }

}  // namespace

ENG_REGISTER_TYPE(Camera);

void Camera::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("orthographic", orthographic);
    v.Field("fieldOfView", fieldOfView);
    v.Field("orthographicSize", orthographicSize);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("rect", rect);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
}

// The list is in order of enabling, so with several tagged cameras the one enabled longest ago
// wins; switching it off and on moves it to the back.
Camera* Camera::main() {
    for (Camera* c : Cameras()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

void Camera::Render() {
    if (IRenderBackend* backend = Graphics::backend()) backend->Render(*this);
}

// A rect of {0.5, 0, 0.5, 1} on a 1080 x 1920 screen gives x 540, y 0, width 540 and height 1920.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // Zero or less means not set. An empty rectangle falls back to 1, which avoids a division by
    // zero height.
    if (_aspect > 0.0f) return _aspect;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Undoes the camera's position, then its rotation; the transform's scale plays no part.
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    if (orthographic) {
        return {0.5f + 0.5f * local.x / (orthographicSize * aspect()), 0.5f + 0.5f * local.y / orthographicSize,
                local.z};
    }
    // At depth z the view reaches z * tanHalf above and below the axis. With a 90 degree view, z
    // 10 and local y 5, the result is 0.5 + 0.5 * 5 / 10 = 0.75.
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float z = SafeDepth(local.z);
    // The z returned is the true depth, not the adjusted divisor, so points behind the camera keep
    // a negative z.
    return {0.5f + 0.5f * local.x / (z * tanHalf * aspect()), 0.5f + 0.5f * local.y / (z * tanHalf), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Vector3 local;
    if (orthographic) {
        local = {(v.x - 0.5f) * 2.0f * orthographicSize * aspect(), (v.y - 0.5f) * 2.0f * orthographicSize, v.z};
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // The width of the view grows with v.z, so in perspective a z of 0 gives the camera's own
        // position whatever x and y are.
        local = {(v.x - 0.5f) * 2.0f * v.z * tanHalf * aspect(), (v.y - 0.5f) * 2.0f * v.z * tanHalf, v.z};
    }
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    // An empty rectangle has no inverse, so that axis gives 0.
    return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform()->rotation() * Vector3::forward);
    // The direction runs from the eye through the near-plane point, so it needs a nearClipPlane
    // other than 0. The z passed in is ignored.
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace Eng
