/*
 * Computes layout positions along an axis without moving any object. Line and wave positions
 * depend on the item's index alone, while rows of boxes carry a cursor from one box to the next,
 * so their order matters.
 */
#include "signals_toolkit/utils/ArrangeUtils.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace OrvikCore::Tools {

using Eng::Vector3;

Vector3 ArrangeUtils::LineChildArrange(int i, const Vector3& start, const Vector3& axis, float gap,
                                       float gapOffsetPerStep) {
    const float f = static_cast<float>(i);
    // The quadratic term widens each step by twice gapOffsetPerStep: gap 2 and offset 0.5 give
    // distances 0, 2.5, 6 and 10.5.
    return start + axis * (f * gap + f * f * gapOffsetPerStep);
}

std::vector<Vector3> ArrangeUtils::LineChildrenArrange(const Eng::Transform& transform, const Vector3& start,
                                                       const Vector3& axis, float gap, float gapOffsetPerStep) {
    std::vector<Vector3> result;
    const int n = transform.childCount();
    result.reserve(n);
    for (int i = 0; i < n; ++i) result.push_back(LineChildArrange(i, start, axis, gap, gapOffsetPerStep));
    return result;
}

Vector3 ArrangeUtils::WaveChildArrange(int i, const Vector3& axis, float frequency, float offset) {
    // Counting from i + 1 keeps the first item off sin(0) when offset is 0.
    return axis * std::sin(static_cast<float>(i + 1) * frequency + offset);
}

// Appends to result without clearing it, so a caller reusing the vector must empty it first.
void ArrangeUtils::LinearArrangeBoundsNonAlloc(const std::vector<Eng::Bounds>& boxes, std::vector<Vector3>& result,
                                               const Vector3& axis, const Vector3& gap, const Vector3& start) {
    Vector3 cursor = start;
    for (const Eng::Bounds& box : boxes) {
        const Vector3 size = box.size();
        // Subtracting the center places the box's near edge, not its origin, at the cursor: along
        // unit x from 0, size 2 and center 1 give 0 + 1 - 1 = 0.
        result.push_back(cursor + Vector3::Scale(axis, size * 0.5f) - box.center);
        // The gap is not scaled by axis, so its components off the axis shift later boxes too.
        cursor += gap + Vector3::Scale(axis, size);
    }
}

std::vector<Vector3> ArrangeUtils::ArrangeBounds(const std::vector<Eng::Bounds>& boxes, const Vector3& axis,
                                                 const Vector3& gap, const Vector3& start) {
    std::vector<Vector3> result;
    result.reserve(boxes.size());
    LinearArrangeBoundsNonAlloc(boxes, result, axis, gap, start);
    return result;
}

}  // namespace OrvikCore::Tools
