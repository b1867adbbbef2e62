#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace OrvikCore::Tools {

struct VectorUtils {
    // Meets the line with the horizontal plane (normal up) through planePosition. Only a line
    // heading downward (direction.y below -0.00001) meets it; otherwise false and the zero point.
    static bool LinePlaneIntersection(Eng::Vector3 planePosition, Eng::Vector3 lineOrigin, Eng::Vector3 lineDirection,
                                      Eng::Vector3& intersectPoint) {
        intersectPoint = Eng::Vector3::zero;
        const float d = -lineDirection.y;
        if (!(d > 0.00001f)) return false;
        const float t = (lineOrigin.y - planePosition.y) / d;
        intersectPoint = lineOrigin + lineDirection * t;
        return true;
    }

    // The point turned about the pivot by Euler angles in degrees.
    static Eng::Vector3 RotatePointAroundPivot(Eng::Vector3 point, Eng::Vector3 pivot, Eng::Vector3 angles) {
        return pivot + Eng::Quaternion::Euler(angles) * (point - pivot);
    }

    // Component-wise float draws in [min, max], made in the order x, y, z.
    static Eng::Vector3 Random(Eng::Vector3 min, Eng::Vector3 max) {
        const float x = Eng::Random::Range(min.x, max.x);
        const float y = Eng::Random::Range(min.y, max.y);
        const float z = Eng::Random::Range(min.z, max.z);
        return {x, y, z};
    }
};

}  // namespace OrvikCore::Tools
