/*
 * Checks how the kernel runs initialise, tick, fixed tick and dispose calls on the objects that
 * joined it, whether through container bindings or by hand. The test objects append to one shared
 * log, and the expected lists spell out the exact order. Lower execution orders run first and
 * disposal goes the other way round. The log outlives a test, so it is cleared at the start of
 * each one.
 */
#include "engine/di/Container.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Eng::Di;

namespace KernelTest {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// The number makes each step a separate type, so that it can be bound and given an execution order
// on its own.
template <int N>
struct Step : IInitializable, ITickable, IFixedTickable, IDisposable {
    void Initialize() override { Log().push_back("init " + std::to_string(N)); }
    void Tick() override { Log().push_back("tick " + std::to_string(N)); }
    void FixedTick() override { Log().push_back("fixed " + std::to_string(N)); }
    void Dispose() override { Log().push_back("dispose " + std::to_string(N)); }
};

struct Faulty : IInitializable {
    void Initialize() override { throw std::runtime_error("broken"); }
};

struct OnlySelf : IInitializable {
    void Initialize() override { Log().push_back("self only"); }
};

// Joins the kernel by itself while it is injected, as components do.
struct Early : IInjectable, IInitializable {
    Kernel* kernel = nullptr;
    void Inject(Injector& in) override { in(kernel); }
    // Inject has to fill in the kernel before this runs. The order -10000 puts the object ahead of
    // Step 3, which has -5.
    void Construct() override { kernel->AddInitializable(this, -10000); }
    void Initialize() override { Log().push_back("early"); }
};

}  // namespace KernelTest

using namespace KernelTest;

TEST(DiKernel, RunsInExecutionOrderAndDisposesInReverse) {
    Log().clear();
    Container c;
    c.BindInterfacesTo<Step<1>>().AsSingle();
    c.BindInterfacesTo<Step<2>>().AsSingle();
    c.BindInterfacesTo<Step<3>>().AsSingle();
    c.BindInterfacesAndSelfTo<Step<4>>().AsSingle();
    c.Bind<OnlySelf>().AsSingle().NonLazy();  // not bound under the kernel's interface
    // Steps 2 and 4 get no order and fall between -5 and 1000, which gives 3, 2, 4, 1.
    c.BindExecutionOrder<Step<3>>(-5);
    c.BindExecutionOrder<Step<1>>(1000);
    Early early;
    c.QueueForInject(&early);
    c.ResolveRoots();
    Kernel& k = c.GetKernel();
    k.Tick();  // nothing ticks before Initialize
    k.Initialize();
    // The second call has no effect: the log holds one init line per step.
    k.Initialize();
    k.Tick();
    k.FixedTick();
    c.Dispose();
    EXPECT_EQ(Log(), (std::vector<std::string>{"early", "init 3", "init 2", "init 4", "init 1",  // ties: registration
                                               "tick 3", "tick 2", "tick 4", "tick 1",           //
                                               "fixed 3", "fixed 2", "fixed 4", "fixed 1",       //
                                               "dispose 1", "dispose 4", "dispose 2", "dispose 3"}));
}

namespace KernelTest {
// Adds another object while the kernel is ticking.
struct Spawner : ITickable {
    Kernel* kernel;
    ITickable* spawn;
    int order;
    explicit Spawner(Kernel* k, ITickable* s, int o) : kernel(k), spawn(s), order(o) {}
    void Tick() override {
        Log().push_back("spawner");
        // The exchange empties spawn before the kernel is called, so later ticks add nothing more.
        if (spawn) kernel->AddTickable(std::exchange(spawn, nullptr), order);
    }
};
}  // namespace KernelTest

TEST(DiKernel, ObjectsJoinAtRunTimeInTheirPlace) {
    Log().clear();
    Kernel k;
    Step<1> one;
    Step<2> two;
    Step<3> three;
    k.Add(&two, 0);
    k.Initialize();
    // With order -1, the new object goes ahead of two at 0, the spawner at 5 and three at 10.
    Spawner spawner(&k, &one, -1);
    k.AddTickable(&spawner, 5);
    k.Add(&three, 10);  // after Initialize: initialised at once
    k.Tick();           // `one` joins during this pass and first ticks in the next
    k.Tick();
    // Taken out between passes, so "tick 2" is missing from the third pass while the rest keep
    // their order.
    k.RemoveTickable(&two);
    k.Tick();
    EXPECT_EQ(Log(), (std::vector<std::string>{"init 2", "init 3",                      //
                                               "tick 2", "spawner", "tick 3",             //
                                               "tick 1", "tick 2", "spawner", "tick 3",  //
                                               "tick 1", "spawner", "tick 3"}));
}

TEST(DiKernel, AFailingObjectIsLoggedAndTheOthersStillRun) {
    Log().clear();
    Eng::LogCapture capture;
    Kernel k;
    Faulty faulty;
    Step<1> one;
    // Joins before the working step, so "init 1" in the log proves that the pass went on after the
    // exception. The exception's text ends up in the captured log.
    k.AddInitializable(&faulty);
    k.Add(&one);
    k.Initialize();
    EXPECT_EQ(Log(), std::vector<std::string>{"init 1"});
    EXPECT_EQ(capture.Messages(Eng::LogType::Exception), std::vector<std::string>{"broken"});
}
