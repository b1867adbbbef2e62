#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Eng {

class Engine;
class Scene;
class SceneObject;
class RoutineScheduler;
class DelayedCalls;
namespace detail {
class SceneRuntime;
}

// Plugs another engine part (input, physics, the injection kernels, tweens ...) into the frame loop
// without touching it. Override the phases you need; see Engine for their order. A system detaches
// itself when it dies, and is detached when its engine dies.
//
// The base phases do nothing but tell the engine so: the first time a phase reaches a system that
// does not override it, the engine takes the system off that phase's list, and later frames walk
// only the systems with something to do in it. An override therefore never calls the base phase.
class EngineSystem {
public:
    // The phases, in the order of a frame; the last two come with destruction.
    enum class Phase { BeforeUpdate, FixedStep, Tick, AfterLateUpdate, EndOfFrame, ObjectDestroyed, SceneUnloaded };
    static constexpr int kPhaseCount = 7;

    EngineSystem() = default;
    virtual ~EngineSystem();
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;

    virtual void BeforeUpdate() { Unused(Phase::BeforeUpdate); }        // input events
    virtual void FixedStep() { Unused(Phase::FixedStep); }              // each fixed step, after FixedUpdate
    virtual void Tick() { Unused(Phase::Tick); }                        // each frame, after Update
    virtual void AfterLateUpdate() { Unused(Phase::AfterLateUpdate); }  // each frame, after LateUpdate: tweens
    virtual void EndOfFrame() { Unused(Phase::EndOfFrame); }            // before end-of-frame destruction
    // After the object's OnDestroy hooks, before every Ref to it reads null; once per object of a
    // destroyed tree.
    virtual void OnObjectDestroyed(SceneObject& object) {
        (void)object;
        Unused(Phase::ObjectDestroyed);
    }
    // After every object of the scene has been destroyed.
    virtual void OnSceneUnloaded(Scene& scene) {
        (void)scene;
        Unused(Phase::SceneUnloaded);
    }

    Engine* engine() const { return _engine; }

protected:
    // A system with nothing to do in a phase for now rests in it: frames pass it by without a
    // call until it wakes. Whatever gives it work for the phase wakes it, before the phase comes.
    void Rest(Phase phase) { _restingPhases |= Bit(phase); }
    void Wake(Phase phase) { _restingPhases &= ~Bit(phase); }

private:
    friend class Engine;
    static constexpr unsigned Bit(Phase phase) { return 1u << static_cast<unsigned>(phase); }
    void Unused(Phase phase) { _unusedPhases |= Bit(phase); }
    // False once the system was found not to override the phase.
    bool takesPart(Phase phase) const { return (_unusedPhases & Bit(phase)) == 0; }

    Engine* _engine = nullptr;
    unsigned _unusedPhases = 0;
    unsigned _restingPhases = 0;
};

// The engine: scenes, the frame loop and its clocks. One runs at a time (tests make one each).
//
// Engine::Step(realDeltaTime) runs one frame, in this order:
//   1. clocks advance: unscaled time by realDeltaTime, game time by realDeltaTime × time scale
//   2. systems: BeforeUpdate (input, finished web requests)
//   3. Start of behaviours enabled since the last frame
//   4. fixed steps, as many as the accumulated game time holds (none at time scale 0, at most
//      maxFixedStepsPerFrame; the excess is dropped): behaviours' FixedUpdate, then systems'
//      FixedStep (physics, kernels' FixedTick) in system order
//   5. Start of behaviours enabled during the fixed steps
//   6. behaviours' Update
//   7. systems: Tick (kernels' Tick, then path agents walk)
//   8. real-time delayed calls that are due
//   9. routines whose waits are over
//  10. behaviours' LateUpdate
//  11. systems: AfterLateUpdate (tweens)
//  12. systems: EndOfFrame, then one step of every asynchronous operation (scene and asset loads)
//  13. end-of-frame destruction: every Destroy that is due (OnDisable, OnDestroy, systems'
//      OnObjectDestroyed), repeated while hooks destroy more
//  14. memory of destroyed objects is released
// Systems of one phase run by ascending order, then by registration; each phase walks only the
// systems that take part in it (see EngineSystem).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or null.
    static Engine* Current() { return _current; }
    // The running engine; throws std::logic_error when there is none.
    static Engine& Get();

    void Step(double realDeltaTime);
    bool inFrame() const { return _inStep; }
    int maxFixedStepsPerFrame() const { return _maxFixedSteps; }
    void SetMaxFixedStepsPerFrame(int steps) { _maxFixedSteps = steps < 1 ? 1 : steps; }

    // A new, empty, loaded scene. It does not become the active scene.
    Scene* CreateScene(std::string_view name);
    // Destroys every object of the scene now (hooks included) and removes it. The last loaded scene
    // and the scene that survives loads cannot be unloaded.
    void UnloadScene(Scene* scene);
    Scene* activeScene() const { return _activeScene; }
    bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order, without the one that survives loads.
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    // Home of the objects passed to Object::DontDestroyOnLoad.
    Scene* dontDestroyOnLoadScene() const { return _dontDestroyOnLoad.get(); }

    // Advances the operation one step per frame until it is done (see AsyncOperation).
    void StartOperation(std::shared_ptr<AsyncOperation> operation);
    int runningOperationCount() const { return static_cast<int>(_operations.size()); }

    void AddSystem(EngineSystem& system, int order = 0);
    void RemoveSystem(EngineSystem& system);
    // A process-wide system that every engine plugs in when it is made, so it takes part from the
    // first frame (tweens, frame streams). `system` is called once per new engine.
    static void AddSystemToEveryEngine(EngineSystem& (*system)(), int order);

    RoutineScheduler& routines() { return *_routines; }
    DelayedCalls& delayedCalls() { return *_delayedCalls; }
    detail::SceneRuntime& runtime() { return *_runtime; }

private:
    friend class detail::SceneRuntime;
    struct SystemEntry {
        int order;
        EngineSystem* system;
    };
    template <class F>
    void ForEachSystem(EngineSystem::Phase phase, F&& call);
    void CompactSystems();
    void NotifyObjectDestroyed(SceneObject& object);
    void AdvanceOperations();

    static Engine* _current;

    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<DelayedCalls> _delayedCalls;
    std::unique_ptr<detail::SceneRuntime> _runtime;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _dontDestroyOnLoad;
    Scene* _activeScene = nullptr;
    // Every attached system, by order then registration; each phase's list is drawn from it.
    std::vector<SystemEntry> _systems;
    std::array<std::vector<EngineSystem*>, EngineSystem::kPhaseCount> _phaseSystems;
    std::vector<SystemEntry> _addedSystems;
    std::vector<std::shared_ptr<AsyncOperation>> _operations;
    bool _systemsDirty = false;
    double _fixedAccumulator = 0.0;
    int _maxFixedSteps = 10;
    bool _inStep = false;
};

}  // namespace Eng
