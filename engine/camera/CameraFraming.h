#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

// Where the virtual camera on the same object stands while it follows a target: `cameraDistance`
// back along its own view direction from the followed point (the target's position plus
// `trackedObjectOffset`). The view direction is the camera object's own rotation, so a designer
// sets the angle once and the camera keeps it while the target walks about.
class CameraFraming : public Behaviour {
public:
    Vector3 trackedObjectOffset;  // world units, added to the target's position
    float cameraDistance = 10.0f;
    // Seconds the camera takes to close 99 % of the distance to where it should stand; 0 keeps it
    // there exactly.
    float damping = 0.0f;

    // Where the camera should stand for a target at `target` looking along `forward`.
    Vector3 DesiredPosition(const Vector3& target, const Vector3& forward) const;
    // `current` moved towards `desired` for dt seconds of damping.
    Vector3 Damp(const Vector3& current, const Vector3& desired, float dt) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace Eng
