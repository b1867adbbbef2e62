#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {

class Engine;
class Scene;
class SceneObject;

namespace detail {

// The engine's side of the object model: activation and its hooks, the per-frame hook lists, the
// Start queue and destruction. Memory of destroyed objects is only released at safe points (the end
// of a frame, or when no hook is running), so nothing the frame still touches is ever freed.
class SceneRuntime {
public:
    enum List { FixedList = 0, UpdateList = 1, LateList = 2 };

    explicit SceneRuntime(Engine& engine);
    ~SceneRuntime();

    // Recomputes activeInHierarchy below `root` and runs the hooks that the change calls for.
    void RefreshTree(SceneObject& root);
    // Brings one behaviour's state (awake, enabled, listed) in line with its object and switch.
    void RefreshBehaviour(Behaviour& behaviour);
    void DropHook(Behaviour& behaviour, HookMask hook);

    void RunStarts();
    template <List L>
    void RunList();

    void ScheduleDestroy(Object& object, double delay);
    void DestroyNow(Object& object);
    void ProcessDestroys();
    void DestroyAllIn(Scene& scene);
    void Bury(std::unique_ptr<Object> object);
    // Frees buried objects when nothing can still be using them.
    void FreeIfSafe();
    void FreeGraveyard();
    void DontDestroyOnLoad(SceneObject& object);

    std::size_t listedCount(List list) const;

private:
    struct HookList {
        std::vector<Behaviour*> items;
        std::size_t holes = 0;
        int iterating = 0;
    };
    struct DelayedDestroy {
        double due;
        std::uint64_t order;
        Ref<Object> target;
        bool operator>(const DelayedDestroy& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    template <class F>
    void Call(Behaviour& behaviour, F&& hook);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour, int list);
    void Compact(HookList& list, int index);
    void Collect(SceneObject& object, std::vector<Ref<SceneObject>>& changed);
    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void MarkDestroying(SceneObject& object);
    void RunDestroyHooks(SceneObject& object);
    void Notify(SceneObject& object);
    void Release(SceneObject& object);

    Engine& _engine;
    HookList _lists[3];
    std::vector<Ref<Behaviour>> _startQueue;
    std::vector<Ref<Object>> _destroyQueue;
    std::priority_queue<DelayedDestroy, std::vector<DelayedDestroy>, std::greater<DelayedDestroy>> _delayed;
    std::uint64_t _order = 0;
    std::vector<std::unique_ptr<Object>> _graveyard;
    int _hookDepth = 0;
    bool _freeing = false;
};

template <class F>
void SceneRuntime::Call(Behaviour& behaviour, F&& hook) {
    ++_hookDepth;
    try {
        hook(behaviour);
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    } catch (...) {
        Debug::LogException("Unknown exception in " + behaviour.name());
    }
    --_hookDepth;
}

template <SceneRuntime::List L>
void SceneRuntime::RunList() {
    HookList& list = _lists[L];
    ++list.iterating;
    ++_hookDepth;
    // Behaviours listed during the pass wait for the next one.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.items[i];
        if (!b) continue;
        try {
            if constexpr (L == FixedList) b->FixedUpdate();
            else if constexpr (L == UpdateList) b->Update();
            else b->LateUpdate();
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        } catch (...) {
            Debug::LogException("Unknown exception in " + b->name());
        }
    }
    --_hookDepth;
    --list.iterating;
    if (list.holes > 0 && list.iterating == 0) Compact(list, L);
}

}  // namespace detail
}  // namespace Eng
