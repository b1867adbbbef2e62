// Frame cost of the object model and the routine scheduler, each against its baseline in one run:
//   Frame_1000UpdatingBehaviours  vs  Baseline_1000VirtualCalls   (target: at most 2x)
//   Frame_10000WaitingRoutines    vs  Frame_NoRoutines            (target: at most 2x)
//   Frame_10000IdleBehaviours     vs  Frame_NoRoutines            (idle objects cost nothing)
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct Counter : Updatable {
    int count = 0;
    void Update() override { ++count; }
};
// A second override keeps the compiler from turning the baseline's calls into inlined increments.
struct Decrementer : Updatable {
    int count = 0;
    void Update() override { --count; }
};

void Baseline_1000VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> items;
    for (int i = 0; i < 1000; ++i) items.push_back(std::make_unique<Counter>());
    Decrementer other;
    Updatable* opaque = &other;
    benchmark::DoNotOptimize(opaque);
    opaque->Update();
    for (auto _ : state) {
        for (auto& item : items) item->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Baseline_1000VirtualCalls);

class Ticking : public Eng::Behaviour {
public:
    int count = 0;
    void Update() override { ++count; }
};
class Idle : public Eng::Behaviour {};

void Frame_1000UpdatingBehaviours(benchmark::State& state) {
    Eng::Engine engine;
    for (int i = 0; i < 1000; ++i) Eng::SceneObject::Create("Ticking")->AddComponent<Ticking>();
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Frame_1000UpdatingBehaviours);

void Frame_NoRoutines(benchmark::State& state) {
    Eng::Engine engine;
    Eng::SceneObject::Create("Host")->AddComponent<Idle>();
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(Frame_NoRoutines);

Eng::Routine LongWait() { co_await Eng::WaitForSeconds(1.0e6); }

void Frame_10000WaitingRoutines(benchmark::State& state) {
    Eng::Engine engine;
    auto* host = Eng::SceneObject::Create("Host")->AddComponent<Idle>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(LongWait());
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
    state.counters["routines"] = static_cast<double>(host->runningRoutineCount());
}
BENCHMARK(Frame_10000WaitingRoutines);

void Frame_10000IdleBehaviours(benchmark::State& state) {
    Eng::Engine engine;
    for (int i = 0; i < 10000; ++i) Eng::SceneObject::Create("Idle")->AddComponent<Idle>();
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(Frame_10000IdleBehaviours);

}  // namespace

BENCHMARK_MAIN();
