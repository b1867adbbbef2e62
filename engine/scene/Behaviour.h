#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/routines/RoutineHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/Hooks.h"

namespace Eng {

// A component with an enabled switch and the engine's hooks, called in this order:
//   Awake      once, when the object is (or first becomes) active in the hierarchy
//   OnEnable   each time it becomes enabled and active
//   Start      once, before its first FixedUpdate or Update
//   FixedUpdate, Update, LateUpdate   per fixed step and per frame while enabled and active
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, when it or its object is destroyed, if it ever woke
// Exceptions thrown by a hook are logged and do not stop the frame.
//
// Overrides may be private. Never call Behaviour's own Update/FixedUpdate/LateUpdate from an
// override: for behaviours added without their static type they mean "I have no such hook".
class Behaviour : public Component, public RoutineHost {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, woken and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return _running; }
    // Grows each time any behaviour starts or stops running: while it stays, every
    // isActiveAndEnabled() answers as before.
    static std::uint64_t runningVersion() { return s_runningVersion; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Behaviour() = default;
    // Routines run only on behaviours whose object is active in the hierarchy.
    bool CanStartRoutines() const override;

private:
    friend class SceneObject;
    friend class detail::SceneRuntime;
    static constexpr int kLists = 3;

    void DropHook(HookMask hook);
    void SetRunning(bool running) {
        _running = running;
        ++s_runningVersion;
    }

    static inline std::uint64_t s_runningVersion = 1;

    int _listIndex[kLists] = {-1, -1, -1};
    HookMask _hooks = Hooks::All;
    bool _hooksGuessed = false;
    bool _enabled = true;
    bool _awoken = false;
    bool _running = false;  // between OnEnable and OnDisable
    bool _started = false;
    bool _inStartQueue = false;
    bool _destroyHookDone = false;
};

// The per-frame hooks that T overrides. An override the engine cannot see (private or protected)
// counts as overriding.
template <class T>
constexpr HookMask HookMaskOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    HookMask mask = Hooks::None;
    using Hook = void (Behaviour::*)();
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) mask |= Hooks::Update;
    } else {
        mask |= Hooks::Update;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) mask |= Hooks::FixedUpdate;
    } else {
        mask |= Hooks::FixedUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) mask |= Hooks::LateUpdate;
    } else {
        mask |= Hooks::LateUpdate;
    }
    return mask;
}

}  // namespace Eng
