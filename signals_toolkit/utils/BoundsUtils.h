#pragma once

#include <vector>

#include "engine/math/Bounds.h"

namespace Eng {
class Renderer;
}

namespace OrvikCore::Tools {

// Bounds boxes grown on one side, so the opposite face stays where it was.
class BoundsUtils {
public:
    // The first renderer's world box grown by every later one; an empty box for no renderers.
    static Eng::Bounds Calculate(const std::vector<Eng::Renderer*>& renderers);

    // Depth (z) grown at the back: the front face (+z) stays.
    static Eng::Bounds ExpandBack(Eng::Bounds box, float amount, bool mul);
    // Depth grown at the front: the back face stays.
    static Eng::Bounds ExpandFront(Eng::Bounds box, float amount, bool mul);
    // Width (x) grown to the left: the +x face stays.
    static Eng::Bounds ExpandLeft(Eng::Bounds box, float amount, bool mul);
    // Width grown to the right: the -x face stays.
    static Eng::Bounds ExpandRight(Eng::Bounds box, float amount, bool mul);
};

}  // namespace OrvikCore::Tools
