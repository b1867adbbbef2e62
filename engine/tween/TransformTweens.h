#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Eng {
class Transform;
}

// Tweens of a transform's pose. Each takes its start value when it starts (after its delay), has
// the transform as its target (Tweens::Kill(transform) stops them) and dies, never touching it
// again, when the transform's object is destroyed. A missing transform gives a dead tween.
namespace Eng::Tweens {

Tween Move(Transform* transform, const Vector3& endValue, float duration);
Tween MoveX(Transform* transform, float endValue, float duration);
Tween MoveY(Transform* transform, float endValue, float duration);
Tween MoveZ(Transform* transform, float endValue, float duration);
Tween LocalMove(Transform* transform, const Vector3& endValue, float duration);
Tween LocalMoveX(Transform* transform, float endValue, float duration);
Tween LocalMoveY(Transform* transform, float endValue, float duration);
Tween LocalMoveZ(Transform* transform, float endValue, float duration);

// Euler angles in degrees. Fast turns each angle the shortest way; FastBeyond360 goes from the
// start angles (each read in 0 .. 360) to the end angles as given, whole turns included.
Tween Rotate(Transform* transform, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, const Vector3& endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
// Along the shortest arc between the two rotations.
Tween RotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
Tween LocalRotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
// Turns the forward axis toward a world point, taken at the start; nothing when it is the position.
Tween LookAt(Transform* transform, const Vector3& towards, float duration, const Vector3& up = Vector3::up);

// Local scale.
Tween Scale(Transform* transform, const Vector3& endValue, float duration);
Tween Scale(Transform* transform, float endValue, float duration);
Tween ScaleX(Transform* transform, float endValue, float duration);
Tween ScaleY(Transform* transform, float endValue, float duration);
Tween ScaleZ(Transform* transform, float endValue, float duration);

// Moves to endValue while hopping numJumps times (at least once), each hop jumpPower high above
// the straight line between start and end.
Tween Jump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps, float duration);
Tween LocalJump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps, float duration);

// Kicks the local value by `punch` and lets it swing back to where it started, as on a spring:
// vibrato swings after the kick (at least 1), each smaller than the last; elasticity (0 .. 1) is
// how far a swing goes past the start, 0 never past it, 1 as far as the swing before.
Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// Moves through the waypoints at an even speed, starting where the transform is when the tween
// starts (a first waypoint at that spot is not visited twice). A Catmull-Rom path passes through
// every point; resolution is how finely each segment is measured.
Tween Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
           int resolution = 10);
Tween LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::Linear, int resolution = 10);

}  // namespace Eng::Tweens
