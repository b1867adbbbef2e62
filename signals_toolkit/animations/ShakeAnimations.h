#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Tools {

// Step shakes: from the value at call time s, out to s - offset, then alternately to s + offset
// and s - offset, and back to s. The first step takes stepDuration / 4, every later one
// stepDuration / 2, the way back stepDuration / 4; the number of swings to s - offset is the
// smallest whole number not below `steps` (at least 1). The tweens are appended to `seq` (a new
// sequence when none is given), each with `id`; returns the sequence.
struct ShakeAnimations {
    // On the local Euler z angle, turning the shortest way.
    static Eng::Sequence ShakeLocalRotationZ(Eng::Transform* transform, float offset, float stepDuration, float steps,
                                             Eng::Sequence seq = {}, const Eng::TweenId& id = {});
    // On the local x position.
    static Eng::Sequence ShakeLocalPositionX(Eng::Transform* transform, float offset, float stepDuration, float steps,
                                             Eng::Sequence seq = {}, const Eng::TweenId& id = {});
};

}  // namespace OrvikCore::Tools
