/*
 * Merges renderer boxes into one, and grows a box on one side along x or z through a single helper
 * that takes the axis and the direction.
 */
#include "signals_toolkit/utils/BoundsUtils.h"

#include "engine/render/Renderer.h"

namespace OrvikCore::Tools {
namespace {

// Half the growth goes into the centre, so one face stays put. A box from -2 to 2 with amount 2
// and shift 0.5 becomes 6 wide about 1, from -2 to 4; with mul, amount 1.5 gives the same.
Eng::Bounds Expand(Eng::Bounds box, int axis, float amount, bool mul, float shift) {
    Eng::Vector3 size = box.size();
    const float old = size[axis];
    size[axis] = mul ? old * amount : old + amount;
    Eng::Vector3 center = box.center;
    center[axis] += (size[axis] - old) * shift;
    return Eng::Bounds(center, size);
}

}  // namespace

Eng::Bounds BoundsUtils::Calculate(const std::vector<Eng::Renderer*>& renderers) {
    if (renderers.empty()) return Eng::Bounds();
    Eng::Bounds b = renderers.front()->bounds();
    for (std::size_t i = 1; i < renderers.size(); ++i) b.Encapsulate(renderers[i]->bounds());
    return b;
}

Eng::Bounds BoundsUtils::ExpandBack(Eng::Bounds box, float amount, bool mul) { return Expand(box, 2, amount, mul, -0.5f); }
Eng::Bounds BoundsUtils::ExpandFront(Eng::Bounds box, float amount, bool mul) { return Expand(box, 2, amount, mul, 0.5f); }
Eng::Bounds BoundsUtils::ExpandLeft(Eng::Bounds box, float amount, bool mul) { return Expand(box, 0, amount, mul, -0.5f); }
Eng::Bounds BoundsUtils::ExpandRight(Eng::Bounds box, float amount, bool mul) { return Expand(box, 0, amount, mul, 0.5f); }

}  // namespace OrvikCore::Tools
