#pragma once

#include "engine/tween/Tween.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Tools {

struct PulseAnimations {
    // Sets the uniform local scale to fromScale at once and returns a new sequence that scales to
    // toScale and back, each in half the duration, with the library's default ease. The sequence
    // and both its tweens carry the transform as id; the sequence dies with the transform's object.
    static Eng::Sequence PulseScaleDefault(Eng::Transform* transform, float fromScale, float toScale, float duration);
};

}  // namespace OrvikCore::Tools
