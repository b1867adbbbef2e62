#pragma once

#include "engine/core/Debug.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenCore.h"

namespace Eng::detail {

// A tween that writes into an engine object. It holds the object weakly and reports it gone, so a
// destroyed target is never touched; the object is also the tween's target for kills and queries.
template <class T>
class TargetTweener : public Tweener {
public:
    TargetTweener(T* object, double length) : _object(object) {
        duration = length;
        target = TweenId(object).object();
    }

protected:
    T* Target() const { return _object.Get(); }

private:
    Ref<T> _object;
};

// Shortcuts refuse a missing target with a log line and hand back a dead tween.
template <class T>
bool CheckTarget(const T* object) {
    if (object) return true;
    Debug::LogError("A tween needs a target; none was given.");
    return false;
}

}  // namespace Eng::detail
