/*
 * Places a following camera at a set distance behind its target and closes the gap by exponential
 * decay, independent of the frame rate.
 */
#include "engine/camera/CameraFraming.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"

namespace Eng {

ENG_REGISTER_TYPE(CameraFraming);

void CameraFraming::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("trackedObjectOffset", trackedObjectOffset);
    v.Field("cameraDistance", cameraDistance);
    v.Field("damping", damping);
}

Vector3 CameraFraming::DesiredPosition(const Vector3& target, const Vector3& forward) const {
    return target + trackedObjectOffset - forward * cameraDistance;
}

Vector3 CameraFraming::Damp(const Vector3& current, const Vector3& desired, float dt) const {
    if (!(damping > 0.0f)) return desired;
    if (!(dt > 0.0f)) return current;
    // ln(0.01): what is left of the gap after `damping` seconds.
    constexpr float kLogResidual = -4.6051702f;
    // A dt equal to damping keeps 0.01 of the gap, and half of it keeps 0.1; two half steps
    // multiply to the same 0.01.
    const float kept = std::exp(kLogResidual * dt / damping);
    return desired + (current - desired) * kept;
}

}  // namespace Eng
