#pragma once

#include "engine/camera/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/core/CoreBehaviour.h"
#include "signals_toolkit/tools/ToolkitEnums.h"

namespace Eng {
class Canvas;
class RectTransform;
}  // namespace Eng

namespace OrvikCore::Game {

// Screen borders a followed element must not cross (flags).
enum class Borders : int { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
constexpr Borders operator|(Borders a, Borders b) {
    return static_cast<Borders>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasBorder(Borders set, Borders flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }

// Keeps a UI element over a point of the world: a followed transform, else a fixed point, shifted
// by offsetWorld in the world and `offset` on the screen, optionally kept inside screen borders
// and optionally smoothed. Without a canvas above it or a camera it does nothing.
class WorldSpaceToCanvasSpace : public CoreBehaviour {
public:
    // Pixels on an overlay canvas; world units on the canvas plane for a camera canvas.
    Eng::Vector2 offset;
    Eng::Vector3 offsetWorld;
    Borders borders = Borders::None;
    // Pixels kept from each guarded border.
    float bordersOffset = 0;
    // The whole rectangle stays inside, not only the anchor point.
    bool applyBorderToSize = false;
    // When it places itself: never, every frame, late in every frame, every physics step.
    Tools::UpdateMethod updateMethod = Tools::UpdateMethod::None;
    bool smoothFollow = false;
    float smoothFollowSpeed = 10;

    const Eng::Vector3& worldPosition() const { return _worldPosition; }
    // Stores the point and places the element at once.
    void worldPosition(const Eng::Vector3& value);
    Eng::Transform* followWorldObject() const { return _followWorldObject.Get(); }
    // None stops following; either way the element is placed at once.
    void followWorldObject(Eng::Transform* value);
    // The scene's main camera when none was set, taken on first use and kept.
    Eng::Camera* camera();
    void camera(Eng::Camera* value) { _camera = value; }

    // The followed transform's position, else the fixed point, plus offsetWorld.
    Eng::Vector3 followPosition() const;
    // Places the element: dt < 0 (or smoothing off) goes all the way.
    void Place(float dt);

    Eng::Canvas* canvas();
    Eng::RectTransform* parentRT();
    Eng::RectTransform* rectTransform();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void KeepInsideBorders(Eng::Vector3& s);

    Eng::Vector3 _worldPosition;
    Eng::Ref<Eng::Transform> _followWorldObject;
    Eng::Ref<Eng::Camera> _camera;
    Eng::Ref<Eng::Canvas> _canvas;
    Eng::Ref<Eng::RectTransform> _parentRT;
    Eng::Ref<Eng::RectTransform> _rectTransform;
};

}  // namespace OrvikCore::Game
