// Tween costs: stepping 1,000 running position tweens against hand-written loops doing the same
// motion, and killing one tween by id among many (it must not depend on how many run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kMovers = 1000;
constexpr float kFrame = 1.0f / 60.0f;

struct World {
    Eng::Engine engine;
    std::vector<Eng::Transform*> transforms;
    World() {
        for (int i = 0; i < kMovers; ++i) transforms.push_back(Eng::SceneObject::Create("Mover")->transform());
    }
};

Eng::Vector3 EndOf(int i) { return {static_cast<float>(i), 10.0f, -static_cast<float>(i)}; }

// 1,000 local-move tweens with the default ease, looping so none ever ends.
void TweenUpdate1000(benchmark::State& state) {
    World world;
    for (int i = 0; i < kMovers; ++i) Eng::Tweens::LocalMove(world.transforms[i], EndOf(i), 2.0f).SetLoops(-1);
    for (auto _ : state) Eng::Tweens::Update(kFrame, kFrame);
    benchmark::DoNotOptimize(world.transforms[0]->localPosition());
    Eng::Tweens::KillAll();
}
BENCHMARK(TweenUpdate1000)->Unit(benchmark::kMicrosecond);

// The same motion written by hand: clock, the same ease, lerp, and the write into each transform.
void HandAnimate1000(benchmark::State& state) {
    World world;
    struct Motion {
        Eng::Transform* transform;
        Eng::Vector3 from;
        Eng::Vector3 to;
        double elapsed;
    };
    std::vector<Motion> motions;
    for (int i = 0; i < kMovers; ++i) motions.push_back({world.transforms[i], {}, EndOf(i), 0.0});
    for (auto _ : state) {
        for (Motion& m : motions) {
            m.elapsed += kFrame;
            if (m.elapsed >= 2.0) m.elapsed -= 2.0;
            const float e = static_cast<float>(Eng::Evaluate(Eng::Ease::OutQuad, m.elapsed / 2.0));
            m.transform->SetLocalPosition(Eng::Vector3::LerpUnclamped(m.from, m.to, e));
        }
    }
    benchmark::DoNotOptimize(world.transforms[0]->localPosition());
}
BENCHMARK(HandAnimate1000)->Unit(benchmark::kMicrosecond);

// The bare loop: lerp 1,000 vectors into an array, nothing else.
void HandLerp1000(benchmark::State& state) {
    std::vector<Eng::Vector3> from(kMovers), to(kMovers), out(kMovers);
    for (int i = 0; i < kMovers; ++i) to[i] = EndOf(i);
    float t = 0.0f;
    for (auto _ : state) {
        t += kFrame / 2.0f;
        if (t > 1.0f) t -= 1.0f;
        for (int i = 0; i < kMovers; ++i) out[i] = Eng::Vector3::LerpUnclamped(from[i], to[i], t);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(HandLerp1000)->Unit(benchmark::kMicrosecond);

// Kill one tween by id among N (only the kill is timed), then start a new one in its place; memory
// of the dead is reclaimed by one update every N kills. Flat across N when kill does not scan.
void KillByIdAmong(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Eng::Engine engine;
    std::vector<int> ids(count);
    std::vector<float> values(count);
    auto start = [&](int i) {
        float* v = &values[i];
        Eng::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 100.0f).SetId(&ids[i]);
    };
    for (int i = 0; i < count; ++i) start(i);
    int next = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Eng::Tweens::Kill(&ids[next]));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        start(next);
        if (++next == count) {
            next = 0;
            Eng::Tweens::Update(0.0f, 0.0f);
        }
    }
    Eng::Tweens::KillAll();
}
BENCHMARK(KillByIdAmong)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
