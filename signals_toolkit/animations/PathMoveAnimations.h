#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Tools {

struct PathMoveAnimations {
    // A Catmull-Rom path tween through the current world position s, the midpoint of s and
    // endPosition raised by |s.y - endPosition.y| + yFactor, and endPosition; `resolution` per
    // segment, no turning along the path. The gizmo colour only colours an editor preview.
    static Eng::Tween ParabolaYMove(Eng::Transform* transform, const Eng::Vector3& endPosition, float duration,
                                    float yFactor, int resolution,
                                    std::optional<Eng::Color> gizmoColor = std::nullopt);
    // The same over local positions.
    static Eng::Tween ParabolaYLocalMove(Eng::Transform* transform, const Eng::Vector3& endPosition, float duration,
                                         float yFactor, int resolution,
                                         std::optional<Eng::Color> gizmoColor = std::nullopt);
};

}  // namespace OrvikCore::Tools
