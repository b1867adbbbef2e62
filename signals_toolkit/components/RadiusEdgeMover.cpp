/*
 * Turns an angle, a radius and an offset into a local position when Set is called; changing the
 * fields alone moves nothing.
 */
#include "signals_toolkit/components/RadiusEdgeMover.h"

#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(RadiusEdgeMover);

void RadiusEdgeMover::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("angle", angle);
    v.Field("radius", radius);
    v.Field("offset", offset);
}

void RadiusEdgeMover::Set() {
    const float radians = angle * Eng::Mathf::Deg2Rad;
    // Angle 90, radius 2 and no offset give about (0, 0, 2).
    transform()->SetLocalPosition(
        {radius * std::cos(radians) + offset.x, offset.y, radius * std::sin(radians) + offset.z});
}

}  // namespace OrvikCore::Tools
