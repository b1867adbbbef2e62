/*
 * Builds the tweens that move, scale, turn, jump, punch and lead a Transform along a path. A
 * public function pairs a tweener, which holds the math, with an accessor type, which chooses the
 * property and whether it is world or local. Startup reads the starting value and settles what the
 * end value means; Apply depends on that and computes the new value from the stored start, not
 * from the previous step. Both return false once the transform is gone, and a null transform
 * yields a dead tween.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TargetTweener.h"

namespace Eng::Tweens {

namespace {

using Eng::detail::Coordinate;
using Eng::detail::MakeTargetTween;
using Eng::detail::TargetTweener;

// An accessor's Get and Set must work in the same space, because tweeners write back values
// derived from what Get returned.
struct WorldPosition {
    static Vector3 Get(const Transform& t) { return t.position(); }
    static void Set(Transform& t, const Vector3& v) { t.SetPosition(v); }
};
struct LocalPosition {
    static Vector3 Get(const Transform& t) { return t.localPosition(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
};
struct LocalScale {
    static Vector3 Get(const Transform& t) { return t.localScale(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
};
// Fixes the target type to Transform, so callers name just the value type and the accessor.
template <class Value, class Access>
Tween MakePose(Transform* transform, const Value& endValue, float duration) {
    return Eng::detail::MakeAccessTween<Transform, Value, Access>(transform, endValue, duration);
}

// The rotation accessors deal in quaternions; EulerTweener converts them to angles itself, while
// QuaternionTweener interpolates them directly.
struct WorldRotation {
    static Quaternion Get(const Transform& t) { return t.rotation(); }
    static void Set(Transform& t, const Quaternion& q) { t.SetRotation(q); }
};
struct LocalRotation {
    static Quaternion Get(const Transform& t) { return t.localRotation(); }
    static void Set(Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }
};

// Turns by interpolating three angles separately. Unlike an arc between two quaternions, this can
// express a full turn or several.
template <class Access>
class EulerTweener final : public TargetTweener<Transform> {
public:
    EulerTweener(Transform* transform, const Vector3& endEuler, double length, RotateMode mode)
        : TargetTweener(transform, length), _end(endEuler), _mode(mode) {}

protected:
    bool Startup() override {
        Transform* t = Target();
        if (!t) return false;
        _start = Access::Get(*t).eulerAngles();
        // A relative tween takes the given angles as the change itself, whatever the mode, so 360
        // on one axis is a whole turn.
        if (relative) {
            _change = _end;
        } else if (_mode == RotateMode::Fast) {
            // Takes the shorter way round on each axis: from 350 to 10 the change is +20, where
            // the plain difference would be -340.
            for (int i = 0; i < 3; ++i) _change[i] = Mathf::DeltaAngle(_start[i], _end[i]);
        } else {
            // The plain difference keeps whole turns: from 0 to 720 goes round twice.
            _change = _end - _start;
        }
        return true;
    }
    bool Apply(double eased) override {
        Transform* t = Target();
        if (!t) return false;
        // The angles are built from the stored start, since a quaternion does not remember full
        // turns and reading the rotation back would lose them.
        Access::Set(*t, Quaternion::Euler(_start + _change * static_cast<float>(eased)));
        return true;
    }

private:
    Vector3 _start;
    Vector3 _end;
    Vector3 _change;
    RotateMode _mode;
};

// Turns along a single arc between two rotations. The end is either given or, for a look-at,
// worked out in Startup from where the transform stands at that moment; later movement of the
// transform does not change it.
template <class Access>
class QuaternionTweener final : public TargetTweener<Transform> {
public:
    QuaternionTweener(Transform* transform, const Quaternion& endValue, double length)
        : TargetTweener(transform, length), _end(endValue) {}
    // Looks at a world point, taken at the start.
    QuaternionTweener(Transform* transform, const Vector3& towards, const Vector3& up, double length)
        : TargetTweener(transform, length), _towards(towards), _up(up), _lookAt(true) {}

protected:
    bool Startup() override {
        Transform* t = Target();
        if (!t) return false;
        _start = Access::Get(*t);
        // The look-at branch comes first, so the relative flag has no effect on it. The direction
        // is taken from the world position and therefore belongs with the world rotation accessor.
        if (_lookAt) {
            const Vector3 direction = _towards - t->position();
            // A transform standing exactly on the point has no direction to look in, so it keeps
            // its starting rotation.
            _end = direction.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(direction, _up) : _start;
        } else if (relative) {
            _end = _start * _end;
        }
        return true;
    }
    bool Apply(double eased) override {
        Transform* t = Target();
        if (!t) return false;
        // Unclamped, so that Back and Elastic easing can swing past the end rotation and return.
        Access::Set(*t, Quaternion::SlerpUnclamped(_start, _end, static_cast<float>(eased)));
        return true;
    }

private:
    Quaternion _start;
    Quaternion _end;
    Vector3 _towards;
    Vector3 _up;
    bool _lookAt = false;
};

// Adds hops to a straight line from start to end. A jump count below 1 is raised to 1, so there is
// at least one hop.
template <class Access>
class JumpTweener final : public TargetTweener<Transform> {
public:
    JumpTweener(Transform* transform, const Vector3& endValue, float power, int jumps, double length)
        : TargetTweener(transform, length), _end(endValue), _power(power), _jumps(std::max(1, jumps)) {}

protected:
    bool Startup() override {
        Transform* t = Target();
        if (!t) return false;
        _start = Access::Get(*t);
        if (relative) _end = _start + _end;
        return true;
    }
    bool Apply(double eased) override {
        Transform* t = Target();
        if (!t) return false;
        // Each hop is a parabola over its share of the way: up fast, down fast, 0 at both feet.
        const double hops = std::clamp(eased, 0.0, 1.0) * _jumps;
        // With 2 jumps, an eased value of 0.25 gives hops = 0.5 and f = 0.5, the top of the first
        // hop; 0.5 gives hops = 1 and f = 0, the landing between the two.
        const double f = eased >= 1.0 ? 0.0 : hops - std::floor(hops);
        // The line itself follows the unclamped value, so an overshooting ease slides past the
        // end, but without any hop height there.
        Vector3 p = _start + (_end - _start) * static_cast<float>(eased);
        // The factor 4f(1 - f) peaks at 1, which makes the power the height of a hop above the
        // line. Height goes on the y axis of the accessor's space.
        p.y += static_cast<float>(_power * 4.0 * f * (1.0 - f));
        Access::Set(*t, p);
        return true;
    }

private:
    Vector3 _start;
    Vector3 _end;
    float _power;
    int _jumps;
};

// Presents the local rotation as a plain vector, so that PunchTweener can add an offset to it as
// it does for position and scale.
struct LocalEuler {
    static Vector3 Get(const Transform& t) { return t.localEulerAngles(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }
};

// The swing of a punch at progress p: 0 at both ends, the full kick first, then smaller swings
// that alternate sides, the far side scaled by elasticity. Keyframes are joined by half cosines.
double PunchShape(double p, int vibrato, double elasticity) {
    if (p <= 0.0 || p >= 1.0) return 0.0;
    // One segment leads up to the full kick, one follows for each of the vibrato swings, and the
    // last returns to 0.
    const int segments = vibrato + 2;
    const double x = p * segments;
    // The cap keeps k on the last segment should the product round up to the segment count.
    const int k = std::min(static_cast<int>(x), segments - 1);
    // With vibrato 4 and elasticity 0.5 the keys are 0, 1, -0.4, 0.6, -0.2, 0.2, 0. With
    // elasticity 0 the far side is flattened to 0, and the value moves just on the side of the
    // punch.
    auto key = [&](int i) -> double {
        if (i <= 0 || i >= segments) return 0.0;
        if (i == 1) return 1.0;
        const int swing = i - 1;
        const double size = 1.0 - static_cast<double>(swing) / (vibrato + 1);
        return swing % 2 == 1 ? -elasticity * size : size;
    };
    const double a = key(k);
    const double b = key(k + 1);
    const double u = x - k;
    // The blend is flat at both keys, so neighbouring segments join without a kink.
    return a + (b - a) * (1.0 - std::cos(u * 3.14159265358979323846)) / 2.0;
}

// Shakes a value around its start and leaves it there, because the shape is 0 at both ends. The
// punch is an offset by nature, so the relative flag is not consulted. The eased value serves as
// the shape's progress, which means the ease shifts the swings in time and not in size.
template <class Access>
class PunchTweener final : public TargetTweener<Transform> {
public:
    // At least one swing keeps PunchShape's segment count and divisor positive; elasticity is held
    // to 0 .. 1 so the far side cannot outgrow the near one.
    PunchTweener(Transform* transform, const Vector3& punch, double length, int vibrato, float elasticity)
        : TargetTweener(transform, length),
          _punch(punch),
          _vibrato(std::max(1, vibrato)),
          _elasticity(Mathf::Clamp01(elasticity)) {}

protected:
    bool Startup() override {
        Transform* t = Target();
        if (!t) return false;
        _start = Access::Get(*t);
        return true;
    }
    bool Apply(double eased) override {
        Transform* t = Target();
        if (!t) return false;
        Access::Set(*t, _start + _punch * static_cast<float>(PunchShape(eased, _vibrato, _elasticity)));
        return true;
    }

private:
    Vector3 _start;
    Vector3 _punch;
    int _vibrato;
    double _elasticity;
};

// A polyline or Catmull-Rom curve through points, walked at an even speed.
class PathCurve {
public:
    // Tabulates the distance covered so far against the curve parameter, which AtShare later
    // searches to turn a share of the way into a point. Must run before AtShare, and replaces any
    // earlier table.
    void Build(std::vector<Vector3> points, PathType type, int resolution) {
        _points = std::move(points);
        _type = type;
        // Distance grows evenly along a straight segment, so its two ends suffice. A curved one
        // needs more samples: 3 points at resolution 10 give 21 entries, counting the first.
        const int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
        _samples.clear();
        _samples.push_back({0.0, 0.0});
        const int segments = static_cast<int>(_points.size()) - 1;
        double length = 0.0;
        Vector3 previous = _points.empty() ? Vector3() : _points[0];
        // With no point or a single one there are no segments, so the loop is skipped and At is
        // not reached.
        for (int s = 0; s < segments; ++s) {
            for (int i = 1; i <= steps; ++i) {
                const double param = s + static_cast<double>(i) / steps;
                const Vector3 p = At(param);
                // Adds up straight chords between samples, so a higher resolution gives a more
                // exact length and a steadier speed.
                length += Vector3::Distance(previous, p);
                _samples.push_back({param, length});
                previous = p;
            }
        }
    }

    // The point at a share (0 .. 1) of the way.
    Vector3 AtShare(double share) const {
        if (_points.empty()) return {};
        if (_points.size() == 1) return _points[0];
        const double total = _samples.back().distance;
        // All points coincide in this case, and there is no distance to search by.
        if (total <= 0.0) return share <= 0.0 ? _points.front() : _points.back();
        const double distance = std::clamp(share, 0.0, 1.0) * total;
        // Finds the first sample at or beyond the wanted distance. For a straight path through 0,
        // 1 and 4, share 0.5 wants distance 2, which lies between samples 1 and 4; u is 1/3, the
        // parameter 1.33 and the point 2.
        const auto it = std::lower_bound(_samples.begin(), _samples.end(), distance,
                                         [](const Sample& s, double d) { return s.distance < d; });
        if (it == _samples.begin()) return _points.front();
        if (it == _samples.end()) return _points.back();
        const Sample& hi = *it;
        const Sample& lo = *(it - 1);
        const double span = hi.distance - lo.distance;
        const double u = span > 0.0 ? (distance - lo.distance) / span : 0.0;
        return At(lo.param + (hi.param - lo.param) * u);
    }

private:
    struct Sample {
        double param;  // segment index + position within it
        double distance;
    };

    // With two points at 0 and 2 on a line, index -1 gives -2 and index 2 gives 4. The inner min
    // and max keep the neighbour's index within the list.
    Vector3 Point(int i) const {
        const int last = static_cast<int>(_points.size()) - 1;
        // Mirrored beyond both ends, so the curve leaves and arrives along its end segments.
        if (i < 0) return _points[0] * 2.0f - _points[std::min(1, last)];
        if (i > last) return _points[last] * 2.0f - _points[std::max(0, last - 1)];
        return _points[i];
    }

    // Needs at least two points. The whole part of the parameter selects the segment; at the very
    // end the clamp keeps the last segment and u becomes 1.
    Vector3 At(double param) const {
        const int segments = static_cast<int>(_points.size()) - 1;
        int s = std::clamp(static_cast<int>(std::floor(param)), 0, segments - 1);
        const float u = static_cast<float>(param - s);
        const Vector3 p1 = _points[s];
        const Vector3 p2 = _points[s + 1];
        if (_type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
        const Vector3 p0 = Point(s - 1);
        const Vector3 p3 = Point(s + 2);
        const float u2 = u * u;
        const float u3 = u2 * u;
        // The uniform Catmull-Rom cubic: u = 0 gives p1 and u = 1 gives p2, so the curve passes
        // through the points. Its slope at p1 is half of p2 - p0, which the segment before shares,
        // so there is no corner at a waypoint.
        return ((p1 * 2.0f) + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    }

    std::vector<Vector3> _points;
    std::vector<Sample> _samples;
    PathType _type = PathType::Linear;
};

// Leads the transform along a curve that Startup builds, since the first point is wherever the
// transform is at that moment.
template <class Access>
class PathTweener final : public TargetTweener<Transform> {
public:
    PathTweener(Transform* transform, std::vector<Vector3> waypoints, double length, PathType type, int resolution)
        : TargetTweener(transform, length), _waypoints(std::move(waypoints)), _type(type), _resolution(resolution) {}

protected:
    bool Startup() override {
        Transform* t = Target();
        if (!t) return false;
        const Vector3 start = Access::Get(*t);
        std::vector<Vector3> points;
        points.reserve(_waypoints.size() + 1);
        points.push_back(start);
        for (const Vector3& w : _waypoints) {
            // Relative waypoints are offsets from the start, not from the waypoint before. In
            // absolute paths a first waypoint equal to the start is dropped, as it would double
            // that point and add a segment of no length.
            if (relative) {
                points.push_back(start + w);
            } else if (!(points.size() == 1 && w == start)) {
                points.push_back(w);
            }
        }
        _curve.Build(std::move(points), _type, _resolution);
        // The curve owns the full list of points from here on, so the waypoints are released.
        _waypoints.clear();
        return true;
    }
    bool Apply(double eased) override {
        Transform* t = Target();
        if (!t) return false;
        // AtShare clamps the share, so an overshooting ease waits at the end of the path instead
        // of leaving it.
        Access::Set(*t, _curve.AtShare(eased));
        return true;
    }

private:
    std::vector<Vector3> _waypoints;
    PathType _type;
    int _resolution;
    PathCurve _curve;
};

}  // namespace

Tween Move(Transform* t, const Vector3& v, float d) { return MakePose<Vector3, WorldPosition>(t, v, d); }
// Axis tweens store a start and end for their own coordinate alone, so MoveX with one duration can
// run beside MoveY with another.
Tween MoveX(Transform* t, float v, float d) { return MakePose<float, Coordinate<WorldPosition, 0>>(t, v, d); }
Tween MoveY(Transform* t, float v, float d) { return MakePose<float, Coordinate<WorldPosition, 1>>(t, v, d); }
Tween MoveZ(Transform* t, float v, float d) { return MakePose<float, Coordinate<WorldPosition, 2>>(t, v, d); }
Tween LocalMove(Transform* t, const Vector3& v, float d) { return MakePose<Vector3, LocalPosition>(t, v, d); }
Tween LocalMoveX(Transform* t, float v, float d) { return MakePose<float, Coordinate<LocalPosition, 0>>(t, v, d); }
Tween LocalMoveY(Transform* t, float v, float d) { return MakePose<float, Coordinate<LocalPosition, 1>>(t, v, d); }
Tween LocalMoveZ(Transform* t, float v, float d) { return MakePose<float, Coordinate<LocalPosition, 2>>(t, v, d); }

Tween Scale(Transform* t, const Vector3& v, float d) { return MakePose<Vector3, LocalScale>(t, v, d); }
// A single number scales all three axes to the same end value, even if they started out different.
Tween Scale(Transform* t, float v, float d) { return MakePose<Vector3, LocalScale>(t, Vector3(v, v, v), d); }
Tween ScaleX(Transform* t, float v, float d) { return MakePose<float, Coordinate<LocalScale, 0>>(t, v, d); }
Tween ScaleY(Transform* t, float v, float d) { return MakePose<float, Coordinate<LocalScale, 1>>(t, v, d); }
Tween ScaleZ(Transform* t, float v, float d) { return MakePose<float, Coordinate<LocalScale, 2>>(t, v, d); }

Tween Rotate(Transform* t, const Vector3& euler, float d, RotateMode mode) {
    return MakeTargetTween<EulerTweener<WorldRotation>>(t, euler, static_cast<double>(d), mode);
}
Tween LocalRotate(Transform* t, const Vector3& euler, float d, RotateMode mode) {
    return MakeTargetTween<EulerTweener<LocalRotation>>(t, euler, static_cast<double>(d), mode);
}
// Takes one arc to the given rotation and so cannot make full turns; Rotate with a mode other than
// Fast can.
Tween RotateQuaternion(Transform* t, const Quaternion& q, float d) {
    return MakeTargetTween<QuaternionTweener<WorldRotation>>(t, q, static_cast<double>(d));
}
Tween LocalRotateQuaternion(Transform* t, const Quaternion& q, float d) {
    return MakeTargetTween<QuaternionTweener<LocalRotation>>(t, q, static_cast<double>(d));
}
// The up vector is used when the end rotation is worked out at the start, along with the point.
Tween LookAt(Transform* t, const Vector3& towards, float d, const Vector3& up) {
    return MakeTargetTween<QuaternionTweener<WorldRotation>>(t, towards, up, static_cast<double>(d));
}

Tween Jump(Transform* t, const Vector3& end, float power, int jumps, float d) {
    return MakeTargetTween<JumpTweener<WorldPosition>>(t, end, power, jumps, static_cast<double>(d));
}
Tween LocalJump(Transform* t, const Vector3& end, float power, int jumps, float d) {
    return MakeTargetTween<JumpTweener<LocalPosition>>(t, end, power, jumps, static_cast<double>(d));
}

// Punches work on local values, so a parent that moves meanwhile carries the shaken object with
// it.
Tween PunchPosition(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return MakeTargetTween<PunchTweener<LocalPosition>>(t, punch, static_cast<double>(d), vibrato, elasticity);
}
Tween PunchScale(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return MakeTargetTween<PunchTweener<LocalScale>>(t, punch, static_cast<double>(d), vibrato, elasticity);
}
Tween PunchRotation(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return MakeTargetTween<PunchTweener<LocalEuler>>(t, punch, static_cast<double>(d), vibrato, elasticity);
}

// The list is taken by value and moved into the tweener, so later changes to the caller's list
// have no effect on the path.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, int resolution) {
    return MakeTargetTween<PathTweener<WorldPosition>>(t, std::move(waypoints), static_cast<double>(d), type,
                                                       resolution);
}
// Both the waypoints and the starting point are in local coordinates here.
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, int resolution) {
    return MakeTargetTween<PathTweener<LocalPosition>>(t, std::move(waypoints), static_cast<double>(d), type,
                                                       resolution);
}

}  // namespace Eng::Tweens
