#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Tools {

// Positions for items laid out along a line, on a wave, or end to end by their bounds boxes.
class ArrangeUtils {
public:
    // start + axis * (i * gap + i^2 * gapOffsetPerStep): the gap may widen with every step.
    static Eng::Vector3 LineChildArrange(int i, const Eng::Vector3& start, const Eng::Vector3& axis, float gap,
                                         float gapOffsetPerStep);
    // One position per child of the transform.
    static std::vector<Eng::Vector3> LineChildrenArrange(const Eng::Transform& transform, const Eng::Vector3& start,
                                                         const Eng::Vector3& axis, float gap, float gapOffsetPerStep);
    // axis * sin((i + 1) * frequency + offset), in radians.
    static Eng::Vector3 WaveChildArrange(int i, const Eng::Vector3& axis, float frequency, float offset);
    // Appends (never clears) one position per box: each box begins where the previous ended plus gap.
    static void LinearArrangeBoundsNonAlloc(const std::vector<Eng::Bounds>& boxes, std::vector<Eng::Vector3>& result,
                                            const Eng::Vector3& axis, const Eng::Vector3& gap,
                                            const Eng::Vector3& start);
    static std::vector<Eng::Vector3> ArrangeBounds(const std::vector<Eng::Bounds>& boxes, const Eng::Vector3& axis,
                                                   const Eng::Vector3& gap, const Eng::Vector3& start);
};

}  // namespace OrvikCore::Tools
