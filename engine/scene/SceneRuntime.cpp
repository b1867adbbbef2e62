/*
 * Switches scene objects and behaviours on and off, queues first Starts, keeps the lists that the
 * per-frame passes walk, and tears objects down. RefreshTree settles the flags of a whole tree
 * before RefreshBehaviour runs any hook, and a behaviour enters the hook lists only once its
 * _started flag is set. Destroy requests pass through the delayed and immediate queues to
 * DestroyNow and end in the graveyard, which owns the memory until it is emptied. Hooks may change
 * the tree meanwhile, so objects are gathered as Ref handles before hooks are called.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Eng::detail {

namespace {
// A child follows its parent's flag, so parents must be settled first. A root follows its scene,
// and a root without a scene is inactive.
bool ShouldBeActive(const SceneObject* parent, const Scene* scene, bool self, bool dormant, bool destroying) {
    if (!self || dormant || destroying) return false;
    if (parent) return parent->activeInHierarchy();
    return scene && scene->isLoaded();
}
}  // namespace

SceneRuntime::SceneRuntime(Engine& engine) : _engine(engine) {}

// Runs before the members go away, so destructors of buried objects still find a working
// graveyard.
SceneRuntime::~SceneRuntime() { FreeGraveyard(); }

// ---- activation --------------------------------------------------------------------------------

void SceneRuntime::Collect(SceneObject& o, std::vector<Ref<SceneObject>>& changed) {
    const bool active = ShouldBeActive(o._parent, o._scene, o._activeSelf, o._dormant, o._destroying);
    if (active == o._activeInHierarchy) return;  // nothing below can change either
    // Written before descending, because the children derive their own state from it.
    o._activeInHierarchy = active;
    SceneObject::HierarchyChanged();
    changed.emplace_back(&o);
    for (auto& child : o._children) Collect(*child, changed);
}

// Only objects whose flag flips are collected. Turning off A, with an active child B and a child C
// whose own switch is already off, collects A and B but not C.
void SceneRuntime::RefreshTree(SceneObject& root) {
    std::vector<Ref<SceneObject>> changed;
    Collect(root, changed);
    std::vector<Ref<Behaviour>> behaviours;
    // Flags of the whole tree are set first; hooks then run object by object in pre-order, each
    // re-reading the live state, so hooks that change the hierarchy again are handled.
    for (const Ref<SceneObject>& ref : changed) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        behaviours.clear();
        // Copied out first, since a hook may add or remove components and so invalidate a walk
        // over _components.
        for (auto& c : o->_components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        }
        for (const Ref<Behaviour>& b : behaviours) {
            if (Behaviour* behaviour = b.Get()) {
                RefreshBehaviour(*behaviour);
                // Routines end when the object goes inactive; RefreshBehaviour alone, as for a
                // disabled behaviour, does not make this call.
                if (!o->_activeInHierarchy) behaviour->StopAllRoutines();
            }
        }
    }
}

// Compares the wanted state with the present one and runs just the hooks in between, so a second
// call with nothing changed runs none.
void SceneRuntime::RefreshBehaviour(Behaviour& b) {
    SceneObject* o = b._owner;
    if (!o) return;
    // Evaluated anew at each use, because Awake may deactivate the object or destroy the
    // behaviour.
    auto active = [&] { return o->_activeInHierarchy && !b._destroying; };
    if (active() && !b._awoken) {
        // Set before the call, so a refresh nested inside Awake cannot run it twice. The _enabled
        // switch is not consulted: a disabled behaviour on an active object still wakes.
        b._awoken = true;
        Call(b, [](Behaviour& x) { x.Awake(); });
    }
    const bool wanted = active() && b._enabled;
    if (wanted && !b._running) {
        b.SetRunning(true);
        Call(b, [](Behaviour& x) { x.OnEnable(); });
        if (!b._running) return;  // OnEnable switched it off again
        if (b._started) {
            Register(b);
        } else if (!b._inStartQueue) {
            // A behaviour toggled off and on before RunStarts keeps its old queue entry; this flag
            // prevents a second one.
            b._inStartQueue = true;
            _startQueue.emplace_back(&b);
        }
    } else if (!wanted && b._running) {
        b.SetRunning(false);
        // Unlisted before the hook: if OnDisable enables the behaviour again, the nested refresh
        // lists it, and a later Unregister would undo that.
        Unregister(b);
        Call(b, [](Behaviour& x) { x.OnDisable(); });
    }
}

void SceneRuntime::RunStarts() {
    if (_startQueue.empty()) return;
    // Behaviours queued by a Start start in the same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        // Read by index, since a Start that queues more behaviours may move the vector's storage.
        Behaviour* b = _startQueue[i].Get();
        if (!b) continue;
        // Cleared even when the entry is skipped below, so a behaviour switched off while waiting
        // can be queued again.
        b->_inStartQueue = false;
        if (b->_started || !b->_running) continue;
        b->_started = true;
        Call(*b, [](Behaviour& x) { x.Start(); });
        // Start may have switched the behaviour off. If it was toggled off and on inside Start it
        // is already listed, and Register skips it.
        if (b->_running) Register(*b);
    }
    _startQueue.clear();
}

// ---- hook lists --------------------------------------------------------------------------------

void SceneRuntime::Register(Behaviour& b) {
    for (int k = 0; k < Behaviour::kLists; ++k) {
        // Bit k of the mask selects list k: a mask of 5 has bits 0 and 2, so it enters the fixed
        // and late lists. An index of -1 means not listed.
        if (!(b._hooks & (1 << k)) || b._listIndex[k] >= 0) continue;
        b._listIndex[k] = static_cast<int>(_lists[k].items.size());
        _lists[k].items.push_back(&b);
    }
}

// Leaves a null hole instead of erasing, which keeps the other stored indices and a running pass
// valid.
void SceneRuntime::Unlist(Behaviour& b, int k) {
    const int index = b._listIndex[k];
    if (index < 0) return;
    HookList& list = _lists[k];
    list.items[static_cast<std::size_t>(index)] = nullptr;
    b._listIndex[k] = -1;
    ++list.holes;
    // Compacts once more than half the slots are holes: of 4 slots, 2 holes stay (4 > 4 fails) and
    // a third triggers it. During a pass this is left to the end of RunList.
    if (list.iterating == 0 && list.holes * 2 > list.items.size()) Compact(list, k);
}

void SceneRuntime::Unregister(Behaviour& b) {
    for (int k = 0; k < Behaviour::kLists; ++k) Unlist(b, k);
}

void SceneRuntime::DropHook(Behaviour& b, HookMask hook) {
    // Clearing the bit keeps a later Register from listing the behaviour for this hook again.
    b._hooks = static_cast<HookMask>(b._hooks & ~hook);
    for (int k = 0; k < Behaviour::kLists; ++k) {
        if (hook & (1 << k)) Unlist(b, k);
    }
}

// Slides entries down in order and rewrites their indices: [A, null, B] becomes [A, B], with B
// going from 2 to 1. Writing never overtakes reading, so it works in place.
void SceneRuntime::Compact(HookList& list, int k) {
    std::size_t out = 0;
    for (Behaviour* b : list.items) {
        if (!b) continue;
        b->_listIndex[k] = static_cast<int>(out);
        list.items[out++] = b;
    }
    list.items.resize(out);
    list.holes = 0;
}

std::size_t SceneRuntime::listedCount(List k) const { return _lists[k].items.size() - _lists[k].holes; }

// ---- destruction -------------------------------------------------------------------------------

void SceneRuntime::ScheduleDestroy(Object& object, double delay) {
    // Tested here as well as in DestroyNow, so a bad request is logged when made and not when its
    // delay ends.
    if (dynamic_cast<Transform*>(&object)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its scene object instead.");
        return;
    }
    if (!dynamic_cast<SceneObject*>(&object) && !dynamic_cast<Component*>(&object)) {
        Debug::LogError("Only scene objects and components can be destroyed: " + object.name());
        return;
    }
    // Equal due times are served in order of request through _order. A delay of zero or less skips
    // the timed queue.
    if (delay > 0.0) _delayed.push({Time::timeAsDouble() + delay, _order++, Ref<Object>(&object)});
    else _destroyQueue.emplace_back(&object);
}

void SceneRuntime::ProcessDestroys() {
    const double now = detail::timeState.time;
    while (!_delayed.empty() && _delayed.top().due <= now) {
        _destroyQueue.push_back(_delayed.top().target);
        _delayed.pop();
    }
    // Destroys requested by these hooks are taken in the same pass.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        // A target queued twice is destroyed once, as both destroy functions return when
        // _destroying is already set.
        if (Object* o = _destroyQueue[i].Get()) DestroyNow(*o);
    }
    _destroyQueue.clear();
}

void SceneRuntime::DestroyNow(Object& object) {
    if (auto* so = dynamic_cast<SceneObject*>(&object)) return DestroyObject(*so);
    // A Transform is also a Component, so this test has to come before the next one.
    if (dynamic_cast<Transform*>(&object)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its scene object instead.");
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object)) return DestroyComponent(*c);
    Debug::LogError("Only scene objects and components can be destroyed: " + object.name());
}

// Marks the whole subtree before any hook runs; ShouldBeActive then answers false for all of it,
// and Transform::SetParent refuses to move its objects.
void SceneRuntime::MarkDestroying(SceneObject& o) {
    o._destroying = true;
    for (auto& child : o._children) MarkDestroying(*child);
}

void SceneRuntime::RunDestroyHooks(SceneObject& o) {
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& c : o._components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    }
    for (const Ref<Behaviour>& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        b->StopAllRoutines();
        // OnDestroy pairs with Awake, so a behaviour that never woke gets none. The flag matters
        // when a component's own OnDestroy destroys its scene object and this walk meets the
        // component again.
        if (!b->_awoken || b->_destroyHookDone) continue;
        b->_destroyHookDone = true;
        Call(*b, [](Behaviour& x) { x.OnDestroy(); });
    }
    std::vector<Ref<SceneObject>> children;
    for (auto& child : o._children) children.emplace_back(child.get());
    for (const Ref<SceneObject>& child : children) {
        if (SceneObject* c = child.Get()) RunDestroyHooks(*c);
    }
}

void SceneRuntime::Notify(SceneObject& o) {
    _engine.NotifyObjectDestroyed(o);
    for (std::size_t i = 0; i < o._children.size(); ++i) Notify(*o._children[i]);
}

// The hook lists hold raw pointers, so every behaviour must leave them before its memory can go.
// Routines are stopped again because OnDestroy may have started some.
void SceneRuntime::Release(SceneObject& o) {
    for (auto& c : o._components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            b->StopAllRoutines();
            b->SetRunning(false);
            Unregister(*b);
        }
        c->ReleaseLiveness();
    }
    o.ReleaseLiveness();
    for (auto& child : o._children) Release(*child);
}

void SceneRuntime::DestroyObject(SceneObject& o) {
    if (o._destroying) return;
    Ref<SceneObject> self(&o);
    // Everything below goes inactive first (OnDisable), then every woken behaviour gets OnDestroy.
    MarkDestroying(o);
    // The marks make the tree count as inactive, so this runs OnDisable wherever a behaviour was
    // still running.
    RefreshTree(o);
    if (!self) return;
    RunDestroyHooks(o);
    Notify(o);

    std::unique_ptr<SceneObject> owned;
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& siblings) {
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &o; });
        if (it == siblings.end()) return;
        owned = std::move(*it);
        siblings.erase(it);
        SceneObject::HierarchyChanged();
    };
    if (o._parent) take(o._parent->_children);
    else if (o._scene) take(o._scene->_roots);
    Release(o);
    // Stays null if neither list held the object, and then nothing is buried here.
    if (owned) Bury(std::move(owned));
}

void SceneRuntime::DestroyComponent(Component& c) {
    if (c._destroying) return;
    // Makes RefreshBehaviour see the behaviour as inactive, which brings on OnDisable.
    c._destroying = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        Ref<Behaviour> self(b);
        RefreshBehaviour(*b);
        if (!self) return;
        b->StopAllRoutines();
        if (b->_awoken && !b->_destroyHookDone) {
            b->_destroyHookDone = true;
            Call(*b, [](Behaviour& x) { x.OnDestroy(); });
        }
        Unregister(*b);
        // Catches routines started by OnDestroy itself.
        b->StopAllRoutines();
    }
    SceneObject* owner = c._owner;
    c.ReleaseLiveness();
    if (!owner) return;
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    SceneObject::HierarchyChanged();
    // May free the component at once, so it must not be touched after this.
    Bury(std::move(owned));
}

void SceneRuntime::DestroyAllIn(Scene& scene) {
    // Hooks may add roots while the scene goes; take those too, but never loop on a stuck object.
    for (;;) {
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : scene._roots) {
            // An object being destroyed further up the call stack stays in _roots until its hooks
            // are done; counting it would keep the outer loop going forever.
            if (!r->_destroying) roots.emplace_back(r.get());
        }
        if (roots.empty()) break;
        for (const Ref<SceneObject>& r : roots) {
            if (SceneObject* o = r.Get()) DestroyObject(*o);
        }
    }
}

void SceneRuntime::DontDestroyOnLoad(SceneObject& o) {
    Scene* target = _engine.dontDestroyOnLoadScene();
    if (o._parent) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + o.name());
        return;
    }
    if (o._scene == target || !o._scene || o._destroying) return;
    auto& roots = o._scene->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &o; });
    if (it == roots.end()) return;
    // Only the owning pointer moves between the scenes' lists; the object keeps its address.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots.erase(it);
    target->_roots.push_back(std::move(owned));
    o.SetSceneRecursive(target);
}

void SceneRuntime::Bury(std::unique_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
    FreeIfSafe();
}

void SceneRuntime::FreeIfSafe() {
    // Freeing waits while a hook is on the stack, a frame is running or a release is already under
    // way.
    if (_hookDepth == 0 && !_engine.inFrame() && !_freeing) FreeGraveyard();
}

void SceneRuntime::FreeGraveyard() {
    if (_freeing) return;
    _freeing = true;
    // Destructors may bury more.
    while (!_graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> batch;
        // Swapped out so that a destructor that buries something appends to the emptied member and
        // not to the vector being cleared.
        batch.swap(_graveyard);
        batch.clear();
    }
    _freeing = false;
}

}  // namespace Eng::detail
