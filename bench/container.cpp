// Container costs: building a context of 100 single bindings (90 of them taking 10 dependencies
// each) and resolving an object that is already made, each against hand-written wiring.
#include "engine/di/Container.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

// The bindings, the hand-wired array and the look-up map are all sized by this, so they stay
// comparable.
constexpr int kServices = 100;
// Services 0 to 9 take nothing; the other 90 take ten each.
constexpr int kLeaves = 10;

template <int N>
struct Svc;

template <int N, class Seq>
struct SvcBase;

// Service N >= 10 takes the ten services before it.
template <int N, int... I>
struct SvcBase<N, std::integer_sequence<int, I...>> {
    // One slot more than there are dependencies, so the array is not empty for the leaves either.
    std::array<void*, sizeof...(I) + 1> deps{};
    // Service 57 takes Svc<56> down to Svc<47>. For a leaf the pack is empty and nothing is
    // stored.
    void Construct(Svc<N - 1 - I>*... d) {
        std::size_t k = 0;
        ((deps[k++] = d), ...);
    }
};

template <int N>
struct Svc : SvcBase<N, std::make_integer_sequence<int, (N >= kLeaves ? 10 : 0)>> {};

template <int... N>
void BindAll(Eng::Di::Container& c, std::integer_sequence<int, N...>) {
    (c.Bind<Svc<N>>().AsSingle().NonLazy(), ...);
}

// Adds all the bindings before resolving the roots, so that each service's dependencies are bound
// by then.
void BuildContext(Eng::Di::Container& c) {
    BindAll(c, std::make_integer_sequence<int, kServices>{});
    c.ResolveRoots();
}

void ContainerBuild(benchmark::State& state) {
    for (auto _ : state) {
        // On the heap so that reset can destroy it while the timer is paused; only the building is
        // measured.
        auto c = std::make_unique<Eng::Di::Container>();
        BuildContext(*c);
        benchmark::DoNotOptimize(c.get());
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ContainerBuild)->Unit(benchmark::kMicrosecond);

void ContainerBuildAndDispose(benchmark::State& state) {
    for (auto _ : state) {
        // On the stack, so its destruction at the end of each pass is timed as well.
        Eng::Di::Container c;
        BuildContext(c);
        benchmark::DoNotOptimize(&c);
    }
}
BENCHMARK(ContainerBuildAndDispose)->Unit(benchmark::kMicrosecond);

// Baseline: the same 100 objects made and wired by hand, in shared pointers.
template <int N, int... I>
void WireOne(std::array<std::shared_ptr<void>, kServices>& objects, std::integer_sequence<int, I...>) {
    auto object = std::make_shared<Svc<N>>();
    // Needs the ten objects before N to be in place. WireAll's comma fold runs from left to right,
    // so they are.
    object->Construct(static_cast<Svc<N - 1 - I>*>(objects[N - 1 - I].get())...);
    // The pointer to void keeps the deleter of the real type, so each object is still destroyed
    // properly.
    objects[N] = std::move(object);
}

template <int... N>
void WireAll(std::array<std::shared_ptr<void>, kServices>& objects, std::integer_sequence<int, N...>) {
    (WireOne<N>(objects, std::make_integer_sequence<int, (N >= kLeaves ? 10 : 0)>{}), ...);
}

void HandWiredBuildAndDispose(benchmark::State& state) {
    for (auto _ : state) {
        // Declared inside the loop so that releasing the objects counts, as in
        // ContainerBuildAndDispose.
        std::array<std::shared_ptr<void>, kServices> objects;
        WireAll(objects, std::make_integer_sequence<int, kServices>{});
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(HandWiredBuildAndDispose)->Unit(benchmark::kMicrosecond);

void ContainerResolveSingle(benchmark::State& state) {
    Eng::Di::Container c;
    BuildContext(c);
    // BuildContext ran before the loop, so this times only the look-up of a finished object.
    for (auto _ : state) benchmark::DoNotOptimize(c.Resolve<Svc<57>>());
}
BENCHMARK(ContainerResolveSingle);

void ContainerResolveSingleFromParent(benchmark::State& state) {
    Eng::Di::Container root;
    BuildContext(root);
    // Neither this container nor the scene below it has bindings, so the look-up must climb two
    // levels to the root.
    Eng::Di::Container project(&root);
    Eng::Di::Container scene(&project);
    for (auto _ : state) benchmark::DoNotOptimize(scene.Resolve<Svc<57>>());
}
BENCHMARK(ContainerResolveSingleFromParent);

// Baseline: one hash-map look-up by type key.
void HashMapLookup(benchmark::State& state) {
    std::unordered_map<Eng::TypeKey, void*> map;
    static int values[kServices];
    [&]<int... N>(std::integer_sequence<int, N...>) {
        ((map[Eng::TypeKey::Of<Svc<N>>()] = &values[N]), ...);
    }(std::make_integer_sequence<int, kServices>{});
    const Eng::TypeKey key = Eng::TypeKey::Of<Svc<57>>();
    // The result is used without comparing it with end(), because this key was inserted above.
    for (auto _ : state) benchmark::DoNotOptimize(map.find(key)->second);
}
BENCHMARK(HashMapLookup);

}  // namespace

BENCHMARK_MAIN();
