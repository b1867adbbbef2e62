#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

class RenderTexture;

// A camera looking along its transform's forward axis. It answers the conversions between world,
// viewport (0..1 from the lower-left corner, z the distance along the view axis) and screen
// (pixels, of its target texture when it has one) that game code asks of it. The engine draws
// nothing: Render hands the camera to the front end's renderer (see Graphics).
class Camera : public Behaviour {
public:
    // The first enabled camera, on an active object tagged "MainCamera", or null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    bool orthographic = false;
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};  // part of the screen (or target) it covers, in viewport units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    float depth = 0.0f;
    // Where it renders; null: the screen. Run-time state, like a set aspect.
    std::shared_ptr<RenderTexture> targetTexture;

    // Renders the view once now, into the target texture or the screen.
    void Render();

    // Width over height of its pixel rectangle, unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // A set aspect is run-time state and stays out of documents and clones.
    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _aspect = 0.0f;
};

}  // namespace Eng
