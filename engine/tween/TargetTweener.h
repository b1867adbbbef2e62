#pragma once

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
        duration = length;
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

template <class T, class Value, class Access>
Tween MakeAccessTween(T* object, const Value& endValue, float duration) {
    if (!CheckTarget(object)) return {};
    return Tween(TweenManager::Instance().Create<AccessTweener<T, Value, Access>>(object, endValue,
                                                                                 duration > 0.0f ? duration : 0.0));
}

}  // namespace Eng::detail
