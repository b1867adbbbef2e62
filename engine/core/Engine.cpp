/*
 * Runs the frame loop and owns the scenes, routines, delayed calls and operations it works
 * through. An attached system waits in _addedSystems until CompactSystems merges it into the
 * ordered _systems and draws the per-phase lists that ForEachSystem walks. During a frame entries
 * in those lists are only set to null and the merge waits for the end of Step; outside a frame it
 * happens at once. The clocks live in the shared detail::timeState, which is put back to its
 * defaults when an engine starts and when it ends.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"

namespace Eng {

Engine* Engine::_current = nullptr;

namespace {
struct EverySystem {
    EngineSystem& (*system)();
    int order;
};
// A function-local static is built on first use, so registrations made during static
// initialisation in other files find it ready.
std::vector<EverySystem>& SystemsOfEveryEngine() {
    static std::vector<EverySystem> systems;
    return systems;
}
}  // namespace

// Only engines constructed afterwards pick this up; one that is already running is left as it is.
void Engine::AddSystemToEveryEngine(EngineSystem& (*system)(), int order) {
    SystemsOfEveryEngine().push_back({system, order});
}

EngineSystem::~EngineSystem() {
    if (_engine) _engine->RemoveSystem(*this);
}

Engine::Engine() {
    if (_current) throw std::logic_error("An engine is already running.");
    // Set before the parts are built, so whatever they run can already reach this engine through
    // Get().
    _current = this;
    detail::timeState = detail::TimeState{};
    _routines = std::make_unique<RoutineScheduler>();
    _delayedCalls = std::make_unique<DelayedCalls>();
    _runtime = std::make_unique<detail::SceneRuntime>(*this);
    _scenes.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
    _activeScene = _scenes.back().get();
    _dontDestroyOnLoad.reset(new Scene("DontDestroyOnLoad"));
    for (const EverySystem& s : SystemsOfEveryEngine()) AddSystem(s.system(), s.order);
}

Engine::~Engine() {
    // Objects first (their hooks may still use routines, calls and systems), then the rest.
    for (auto& scene : _scenes) {
        scene->_loaded = false;
        _runtime->DestroyAllIn(*scene);
    }
    _dontDestroyOnLoad->_loaded = false;
    _runtime->DestroyAllIn(*_dontDestroyOnLoad);
    _runtime->FreeGraveyard();
    _operations.clear();
    _routines.reset();
    _delayedCalls.reset();
    for (auto& list : {&_systems, &_addedSystems}) {
        for (SystemEntry& e : *list) {
            // A system may outlive the engine. With the pointer cleared, its destructor does not
            // call back into a dead engine, and it can be attached to the next one.
            if (e.system) e.system->_engine = nullptr;
        }
    }
    _scenes.clear();
    _dontDestroyOnLoad.reset();
    _runtime.reset();
    detail::timeState = detail::TimeState{};
    _current = nullptr;
}

Engine& Engine::Get() {
    if (!_current) throw std::logic_error("No engine is running.");
    return *_current;
}

// ---- systems -----------------------------------------------------------------------------------

void Engine::AddSystem(EngineSystem& system, int order) {
    if (system._engine) {
        Debug::LogError("The system is already attached to an engine.");
        return;
    }
    // The unused-phase bits are kept, unlike the resting ones: which phases a class overrides does
    // not change from one engine to the next.
    system._engine = this;
    system._restingPhases = 0;  // it joins awake: what it rested on was the last engine's
    _addedSystems.push_back({order, &system});
    // Mid-frame it joins at the end of the frame.
    if (!_inStep) CompactSystems();
}

void Engine::RemoveSystem(EngineSystem& system) {
    if (system._engine != this) return;
    system._engine = nullptr;
    for (auto& list : {&_systems, &_addedSystems}) {
        for (SystemEntry& e : *list) {
            // Nulled rather than erased, because ForEachSystem may be walking a list by index and
            // erasing would shift the systems behind it.
            if (e.system == &system) e.system = nullptr;
        }
    }
    for (auto& list : _phaseSystems) std::replace(list.begin(), list.end(), &system, static_cast<EngineSystem*>(nullptr));
    _systemsDirty = true;
    if (!_inStep) CompactSystems();
}

// Merges the systems added meanwhile, drops the removed ones and draws each phase's list again.
void Engine::CompactSystems() {
    std::erase_if(_systems, [](const SystemEntry& e) { return e.system == nullptr; });
    std::vector<SystemEntry> added;
    added.swap(_addedSystems);
    for (SystemEntry& e : added) {
        if (!e.system) continue;
        // upper_bound places a newcomer behind those of equal order, which keeps registration
        // order. With orders 0, 0, 5 in the list, a new 0 goes in at index 2.
        auto at = std::upper_bound(_systems.begin(), _systems.end(), e.order,
                                   [](int o, const SystemEntry& x) { return o < x.order; });
        _systems.insert(at, e);
    }
    for (int p = 0; p < EngineSystem::kPhaseCount; ++p) {
        const auto phase = static_cast<EngineSystem::Phase>(p);
        std::vector<EngineSystem*>& list = _phaseSystems[static_cast<std::size_t>(p)];
        list.clear();
        for (const SystemEntry& e : _systems) {
            // Resting systems are listed too, since rest is checked on each walk and a wake needs
            // no new list.
            if (e.system->takesPart(phase)) list.push_back(e.system);
        }
    }
    _systemsDirty = false;
}

template <class F>
void Engine::ForEachSystem(EngineSystem::Phase phase, F&& call) {
    std::vector<EngineSystem*>& list = _phaseSystems[static_cast<std::size_t>(phase)];
    // By index, re-read after each call: outside a frame a call may add or remove systems.
    const unsigned bit = EngineSystem::Bit(phase);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EngineSystem* s = list[i];
        if (!s || (s->_restingPhases & bit)) continue;
        try {
            call(*s);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        } catch (...) {
            Debug::LogException("Unknown exception in an engine system");
        }
        // The base phase ran: the system has nothing for this phase, it leaves the list.
        if (i < list.size() && list[i] && !list[i]->takesPart(phase)) {
            // The call may have removed the system or rebuilt the list, hence the checks above.
            // The slot is only blanked, so the indices of the walk still hold; the next compaction
            // drops it.
            list[i] = nullptr;
            _systemsDirty = true;
        }
    }
}

void Engine::NotifyObjectDestroyed(SceneObject& object) {
    ForEachSystem(EngineSystem::Phase::ObjectDestroyed, [&](EngineSystem& s) { s.OnObjectDestroyed(object); });
}

// ---- asynchronous operations -------------------------------------------------------------------

void Engine::StartOperation(std::shared_ptr<AsyncOperation> operation) {
    if (operation && !operation->isDone()) _operations.push_back(std::move(operation));
}

void Engine::AdvanceOperations() {
    // Operations started meanwhile make their first step at the next frame's end.
    const std::size_t count = _operations.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, because Advance may start another operation and so reallocate
        // _operations.
        std::shared_ptr<AsyncOperation> op = _operations[i];
        if (op->isDone()) continue;
        try {
            op->Advance();
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
            // A step that throws ends the operation as failed, so its listeners are still told and
            // the sweep below removes it.
            op->Complete(true);
        }
    }
    std::erase_if(_operations, [](const std::shared_ptr<AsyncOperation>& op) { return op->isDone(); });
}

// ---- frame -------------------------------------------------------------------------------------

void Engine::Step(double realDeltaTime) {
    if (_inStep) {
        Debug::LogError("Engine::Step cannot run inside a frame.");
        return;
    }
    // Written as a negated test so that NaN becomes 0 as well as negative values.
    if (!(realDeltaTime >= 0.0)) realDeltaTime = 0.0;
    _inStep = true;
    detail::TimeState& t = detail::timeState;
    ++t.frameCount;
    t.unscaledDeltaTime = realDeltaTime;
    t.unscaledTime += realDeltaTime;
    t.realtimeSinceStartup += realDeltaTime;
    t.deltaTime = realDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    // Moves a fifth of the way to the new delta each frame: from 0.010 a frame of 0.020 gives
    // 0.012. The first frame has nothing to blend with and takes its own delta.
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2;

    ForEachSystem(EngineSystem::Phase::BeforeUpdate, [](EngineSystem& s) { s.BeforeUpdate(); });
    _runtime->RunStarts();

    _fixedAccumulator += t.deltaTime;
    // Read once, so a change made during a fixed step applies from the next frame.
    const double fixedDelta = t.fixedDeltaTime;
    constexpr double kSlack = 1e-9;  // a frame of exactly one step must make that step
    int steps = 0;
    while (_fixedAccumulator + kSlack >= fixedDelta) {
        // The cap keeps one slow frame from causing ever more work. With a delta of 0.02 and a cap
        // of 10, a frame of 0.5 makes ten steps and drops the remaining 0.3.
        if (steps == _maxFixedSteps) {
            _fixedAccumulator = 0.0;
            break;
        }
        // What is left carries over: at a delta of 0.02, a frame of 0.05 makes two steps and
        // leaves 0.01 for the next frame.
        _fixedAccumulator -= fixedDelta;
        t.fixedTime += fixedDelta;
        t.inFixedTimeStep = true;
        _runtime->RunList<detail::SceneRuntime::FixedList>();
        ForEachSystem(EngineSystem::Phase::FixedStep, [](EngineSystem& s) { s.FixedStep(); });
        t.inFixedTimeStep = false;
        ++steps;
    }
    // A step allowed by the slack can leave a tiny negative remainder, which must not count
    // against the next frame.
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;

    _runtime->RunStarts();
    _runtime->RunList<detail::SceneRuntime::UpdateList>();
    ForEachSystem(EngineSystem::Phase::Tick, [](EngineSystem& s) { s.Tick(); });
    // Given the unscaled clock, so these calls still come due at time scale 0.
    _delayedCalls->Run(t.unscaledTime);
    _routines->Run();
    _runtime->RunList<detail::SceneRuntime::LateList>();
    ForEachSystem(EngineSystem::Phase::AfterLateUpdate, [](EngineSystem& s) { s.AfterLateUpdate(); });
    ForEachSystem(EngineSystem::Phase::EndOfFrame, [](EngineSystem& s) { s.EndOfFrame(); });
    AdvanceOperations();
    _runtime->ProcessDestroys();

    // Cleared only after the destroy hooks, so systems they add or remove wait for the compaction
    // below.
    _inStep = false;
    _runtime->FreeGraveyard();
    if (_systemsDirty || !_addedSystems.empty()) CompactSystems();
}

// ---- scenes ------------------------------------------------------------------------------------

Scene* Engine::CreateScene(std::string_view name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name)));
    return _scenes.back().get();
}

void Engine::UnloadScene(Scene* scene) {
    if (!scene) return;
    if (scene == _dontDestroyOnLoad.get()) {
        Debug::LogError("The scene of the objects that survive scene loads cannot be unloaded.");
        return;
    }
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == _scenes.end()) return;
    if (_scenes.size() == 1) {
        Debug::LogError("Unloading the last loaded scene is not supported.");
        return;
    }
    scene->_loaded = false;
    _runtime->DestroyAllIn(*scene);
    ForEachSystem(EngineSystem::Phase::SceneUnloaded, [&](EngineSystem& s) { s.OnSceneUnloaded(*scene); });
    // Looked up again because the hooks above may have created or unloaded scenes, which
    // invalidates the earlier iterator.
    it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(it);
    // The oldest remaining scene takes over: with A, B and C loaded and B active, unloading B
    // makes A active.
    if (_activeScene == scene) _activeScene = _scenes.front().get();
    owned->ReleaseLiveness();
    // Ownership passes to the runtime instead of ending here; Step has it free what was buried
    // once the frame is over.
    _runtime->Bury(std::move(owned));
}

bool Engine::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded() || scene == _dontDestroyOnLoad.get()) return false;
    _activeScene = scene;
    return true;
}

Scene* Engine::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return _scenes[static_cast<std::size_t>(index)].get();
}

Scene* Engine::GetSceneByName(std::string_view name) const {
    for (const auto& s : _scenes) {
        // Names need not be unique; the scene created first wins.
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

}  // namespace Eng
