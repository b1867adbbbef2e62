// Signal dispatch against a plain loop of std::function and two signal libraries, all doing the
// same work: every subscription calls one listener's method with the dispatched int.
#include "signals_toolkit/signals/TheSignal.h"

#include <benchmark/benchmark.h>
#include <boost/signals2.hpp>
#include <sigc++/sigc++.h>

#include <functional>
#include <memory>
#include <vector>

// Counts allocations so each variant reports how many a dispatch makes.
#include "tests/support/CountingNew.h"

namespace {

using namespace OrvikSignals;

// Each subscription in a benchmark gets its own listener, and the running sum gives the call an
// effect in memory.
struct Listener {
    long sum = 0;
    // Kept out of line so that no variant gets to inline the listener's work.
    [[gnu::noinline]] void OnValue(int value) { sum += value; }
};

// A signal type of its own, which the hub benchmarks use as the key when they ask a hub for its
// signal.
struct Ping : ASignal<int> {};

// The shared measuring loop: a variant does its subscribing first and passes in only the dispatch,
// so set-up is neither timed nor counted.
template <class Dispatch>
void Run(benchmark::State& state, Dispatch dispatch) {
    int value = 0;
    dispatch(value);  // warm up
    // Read after the warm-up call, so allocations made only by the first dispatch do not count.
    const long before = TestSupport::allocationCount.load();
    for (auto _ : state) {
        dispatch(++value);
        // Makes the compiler treat memory as read here, so the listeners' sums must really be
        // written on each pass.
        benchmark::ClobberMemory();
    }
    const long allocations = TestSupport::allocationCount.load() - before;
    // The total is divided by the timed passes: 2,000 allocations over 1,000 dispatches would show
    // as 2, whatever the number of listeners.
    state.counters["allocs/dispatch"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void OrvikMember(benchmark::State& state) {
    // Sized once and not grown afterwards, because the subscriptions keep the listeners' addresses
    // and a reallocation would leave them dangling. The other variants rely on the same rule.
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    TheSignal<int> signal;
    for (auto& listener : listeners) signal.On(&listener, &Listener::OnValue);
    Run(state, [&](int v) { signal.Dispatch(v); });
}

void OrvikLambda(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    TheSignal<int> signal;
    // The capture copies the listener's address, so the handler stays valid after the loop
    // variable is gone.
    for (auto& listener : listeners) signal.On([l = &listener](int v) { l->OnValue(v); });
    Run(state, [&](int v) { signal.Dispatch(v); });
}

void StdFunctionLoop(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(int)>> handlers;
    for (auto& listener : listeners) handlers.emplace_back([l = &listener](int v) { l->OnValue(v); });
    // The baseline has no subscription bookkeeping: it just calls the handlers in the order they
    // were added.
    Run(state, [&](int v) {
        for (const auto& handler : handlers) handler(v);
    });
}

void BoostSignals2(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    boost::signals2::signal<void(int)> signal;
    // The returned connection is dropped, which does not disconnect the slot; only a scoped
    // connection would do that.
    for (auto& listener : listeners) signal.connect([l = &listener](int v) { l->OnValue(v); });
    Run(state, [&](int v) { signal(v); });
}

void SigcSignal(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    sigc::signal<void(int)> signal;
    // Binds the method to the listener by reference. Listener is not a sigc trackable, so its
    // destruction would not disconnect the slot, and it must outlive the last emit.
    for (auto& listener : listeners) signal.connect(sigc::mem_fun(listener, &Listener::OnValue));
    Run(state, [&](int v) { signal.emit(v); });
}

constexpr int kSubHubs = 20;

// One dispatch on a hub whose 20 sub hubs each registered the class with one subscription.
void HubForwardToSubs(benchmark::State& state) {
    SignalHub scene("Scene");
    std::vector<std::shared_ptr<SignalHub>> rooms;
    std::vector<Listener> listeners(kSubHubs);
    // The scene hub is asked for its signal before any room exists, and both hub benchmarks keep
    // this order so that their set-up matches.
    scene.Get<Ping>();
    for (int i = 0; i < kSubHubs; ++i) {
        // The vector shares ownership of the rooms, which keeps them alive throughout the timed
        // loop.
        rooms.push_back(scene.CreateSub("Room"));
        rooms.back()->Get<Ping>()->On(&listeners[static_cast<std::size_t>(i)], &Listener::OnValue);
    }
    // Looked up once outside the loop, so the timing covers the dispatch and not the hub's lookup.
    Ping* ping = scene.Get<Ping>();
    Run(state, [&](int v) { ping->Dispatch(v); });
}

// The same 20 signals dispatched one by one.
void HubDirectToSubs(benchmark::State& state) {
    SignalHub scene("Scene");
    std::vector<std::shared_ptr<SignalHub>> rooms;
    std::vector<Listener> listeners(kSubHubs);
    std::vector<Ping*> pings;
    scene.Get<Ping>();
    for (int i = 0; i < kSubHubs; ++i) {
        rooms.push_back(scene.CreateSub("Room"));
        // Keeps the pointers for the timed loop, which then makes 20 separate dispatches per pass;
        // the difference from the forwarded version is the cost or gain of going through the scene
        // hub.
        pings.push_back(rooms.back()->Get<Ping>());
        pings.back()->On(&listeners[static_cast<std::size_t>(i)], &Listener::OnValue);
    }
    Run(state, [&](int v) {
        for (Ping* ping : pings) ping->Dispatch(v);
    });
}

}  // namespace

// Runs with 1, 8 and 64 listeners separate the fixed cost of a dispatch from the cost per
// listener. All five variants need the same sizes to be comparable.
BENCHMARK(OrvikMember)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(OrvikLambda)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BoostSignals2)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(SigcSignal)->Arg(1)->Arg(8)->Arg(64);
// The hub pair takes no argument, since its size is fixed by kSubHubs.
BENCHMARK(HubForwardToSubs);
BENCHMARK(HubDirectToSubs);

BENCHMARK_MAIN();
