#pragma once

#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace Eng::detail {

// A tween that writes into an engine object. It holds the object weakly and reports it gone, so a
// destroyed target is never touched; the object is also the tween's target for kills and queries.
template <class T>
class TargetTweener : public Tweener {
public:
    TargetTweener(T* object, double length) : _object(object) {
        duration = length > 0.0 ? length : 0.0;
        target = TweenId(object).object();
    }

protected:
    T* Target() const { return _object.Get(); }

private:
    Ref<T> _object;
};

// A start value read from the target and an end value, eased in between. Access says what is read
// and written: Get(const T&) and Set(T&, value).
template <class T, class Value, class Access>
class AccessTweener final : public TargetTweener<T> {
public:
    AccessTweener(T* object, const Value& endValue, double length)
        : TargetTweener<T>(object, length), _end(endValue) {}

protected:
    bool Startup() override {
        T* t = this->Target();
        if (!t) return false;
        _start = Access::Get(*t);
        if (this->relative) _end = _start + _end;
        return true;
    }
    bool Apply(double eased) override {
        T* t = this->Target();
        if (!t) return false;
        Access::Set(*t, _start + (_end - _start) * static_cast<float>(eased));
        return true;
    }

private:
    Value _start{};
    Value _end{};
};

// Shortcuts refuse a missing target with a log line and hand back a dead tween.
template <class T>
bool CheckTarget(const T* object) {
    if (object) return true;
    Debug::LogError("A tween needs a target; none was given.");
    return false;
}

// A tween of kind K on `object`, made from the rest of the arguments; dead without an object.
template <class K, class T, class... Args>
Tween MakeTargetTween(T* object, Args&&... args) {
    if (!CheckTarget(object)) return {};
    return Tween(TweenManager::Instance().Create<K>(object, std::forward<Args>(args)...));
}

template <class T, class Value, class Access>
Tween MakeAccessTween(T* object, const Value& endValue, float duration) {
    return MakeTargetTween<AccessTweener<T, Value, Access>>(object, endValue, static_cast<double>(duration));
}

// One coordinate of a vector value; the others keep whatever they are at each step, so tweens of
// different axes can run together.
template <class Whole, int Axis>
struct Coordinate {
    template <class T>
    static float Get(const T& t) {
        return Whole::Get(t)[Axis];
    }
    template <class T>
    static void Set(T& t, float value) {
        auto v = Whole::Get(t);
        v[Axis] = value;
        Whole::Set(t, v);
    }
};

}  // namespace Eng::detail
