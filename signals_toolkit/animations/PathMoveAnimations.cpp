/*
 * Builds three-point curved move tweens in world or local space; the two methods differ only in
 * the position they read as the start and the kind of path they make. The start is read at the
 * call, so a transform moved before the tween plays does not change the points.
 */
#include "signals_toolkit/animations/PathMoveAnimations.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace OrvikCore::Tools {

namespace {

std::vector<Eng::Vector3> Parabola(const Eng::Vector3& start, const Eng::Vector3& end, float yFactor) {
    Eng::Vector3 middle = (start + end) / 2.0f;
    // Adding the height difference keeps the middle above both ends for a positive yFactor: from y
    // 0 to y 4 with yFactor 1, the midpoint 2 rises by 4 + 1 to 7.
    middle.y += std::fabs(start.y - end.y) + yFactor;
    return {start, middle, end};
}

}  // namespace

Eng::Tween PathMoveAnimations::ParabolaYMove(Eng::Transform* transform, const Eng::Vector3& endPosition,
                                             float duration, float yFactor, int resolution,
                                             std::optional<Eng::Color>) {
    // A null transform has no position to read, so the tween is made without target or points.
    if (!transform) return Eng::Tweens::Path(nullptr, {}, duration);
    return Eng::Tweens::Path(transform, Parabola(transform->position(), endPosition, yFactor), duration,
                             Eng::PathType::CatmullRom, resolution);
}

Eng::Tween PathMoveAnimations::ParabolaYLocalMove(Eng::Transform* transform, const Eng::Vector3& endPosition,
                                                  float duration, float yFactor, int resolution,
                                                  std::optional<Eng::Color>) {
    if (!transform) return Eng::Tweens::LocalPath(nullptr, {}, duration);
    return Eng::Tweens::LocalPath(transform, Parabola(transform->localPosition(), endPosition, yFactor), duration,
                                  Eng::PathType::CatmullRom, resolution);
}

}  // namespace OrvikCore::Tools
