/*
 * Drives an engine by hand, one Step at a time, and checks the order of system phases, the
 * systems' joining, leaving and resting, and the arithmetic of fixed steps and clocks. In the
 * phase tests, systems and behaviours push text into the shared Journal(), and the test compares
 * it with an exact list, so a surplus call fails just as a missing one does. Taking the journal
 * also empties it, which lets frames be checked one by one. Frame lengths are handed to Step, so
 * results don't depend on how fast the machine runs.
 */
#include <algorithm>
#include <utility>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "tests/engine/scene/Recorder.h"

using namespace SceneTests;
using ::testing::ElementsAre;

namespace {

// Logs the phase calls with its id in front, so that several systems in one engine can be told
// apart in a single journal.
class PhaseSystem : public Eng::EngineSystem {
public:
    explicit PhaseSystem(std::string id) : id(std::move(id)) {}
    std::string id;
    void BeforeUpdate() override { Journal().push_back(id + ".BeforeUpdate"); }
    void FixedStep() override { Journal().push_back(id + ".FixedStep"); }
    void Tick() override { Journal().push_back(id + ".Tick"); }
    void AfterLateUpdate() override { Journal().push_back(id + ".AfterLateUpdate"); }
    void EndOfFrame() override { Journal().push_back(id + ".EndOfFrame"); }
    void OnObjectDestroyed(Eng::SceneObject& o) override { Journal().push_back(id + ".Destroyed " + o.name()); }
    void OnSceneUnloaded(Eng::Scene& s) override { Journal().push_back(id + ".Unloaded " + s.name()); }
};

// Both ends clear the journal because it is a process-wide static, while the engine is new for
// each test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    void TearDown() override { Journal().clear(); }
    Eng::Engine engine;
};

// Waits before it logs, so starting the routine writes nothing by itself; the entry appears once
// for each frame that resumes it.
Eng::Routine Tracer() {
    for (;;) {
        co_await Eng::WaitForNextFrame();
        Journal().push_back("routine");
    }
}

TEST_F(EngineTest, OneFrameRunsEveryPhaseInOrder) {
    PhaseSystem late("s2"), early("s1");
    // Added in the reverse of the expected order: the number passed to AddSystem decides, lower
    // first, not the order of the calls.
    engine.AddSystem(late, 10);
    engine.AddSystem(early, -10);
    auto* o = Eng::SceneObject::Create("O");
    auto* r = o->AddComponent<Recorder>("b");
    r->StartRoutine(Tracer());
    engine.delayedCalls().After(0.0, this, [] { Journal().push_back("call"); });
    // Destroy only marks the object here. It still gets its whole first frame, and its OnDisable
    // and OnDestroy come after the systems' EndOfFrame.
    Eng::Object::Destroy(o);
    // Drops the Awake and OnEnable entries that AddComponent wrote at once.
    Journal().clear();

    engine.Step(0.02);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("s1.BeforeUpdate", "s2.BeforeUpdate", "b.Start", "b.FixedUpdate", "s1.FixedStep",
                            "s2.FixedStep", "b.Update", "s1.Tick", "s2.Tick", "call", "routine", "b.LateUpdate",
                            "s1.AfterLateUpdate", "s2.AfterLateUpdate", "s1.EndOfFrame", "s2.EndOfFrame",
                            "b.OnDisable", "b.OnDestroy", "s1.Destroyed O", "s2.Destroyed O"));
}

// A system deleted while registered must leave the engine by itself, or the first Step below would
// call into freed memory.
TEST_F(EngineTest, SystemsDetachWhenTheyDieAndCanJoinMidFrame) {
    auto* doomed = new PhaseSystem("doomed");
    engine.AddSystem(*doomed);
    delete doomed;
    struct Joiner : Eng::Behaviour {
        // Has no initial value; it must be set before the first Step, which is when Update first
        // reads it.
        PhaseSystem* system;
        void Update() override {
            if (!system->engine()) Eng::Engine::Get().AddSystem(*system);
        }
    };
    PhaseSystem joined("joined");
    Eng::SceneObject::Create("O")->AddComponent<Joiner>()->system = &joined;
    engine.Step(0.0);
    EXPECT_TRUE(TakeJournal().empty());  // joins at the end of the frame
    engine.Step(0.0);
    // No FixedStep in the list: a frame of 0.0 seconds adds nothing to the fixed-step time.
    EXPECT_THAT(TakeJournal(), ElementsAre("joined.BeforeUpdate", "joined.Tick", "joined.AfterLateUpdate",
                                           "joined.EndOfFrame"));
    // The Joiner is still in the scene and its Update runs in the next Step too, but a system
    // added during a frame joins at its end, so that frame stays silent.
    engine.RemoveSystem(joined);
    engine.Step(0.0);
    EXPECT_TRUE(TakeJournal().empty());
}

// Unloading reports without a Step: the parent first, then its child, and the scene once its
// objects have been reported. The objects carry no behaviours, so systems hear of plain objects as
// well.
TEST_F(EngineTest, UnloadNotifiesSystemsPerObjectThenForTheScene) {
    PhaseSystem s("s");
    engine.AddSystem(s);
    Eng::Scene* level = engine.CreateScene("Level");
    auto* root = Eng::SceneObject::Create("Root", *level);
    Eng::SceneObject::Create("Child", root->transform());
    engine.UnloadScene(level);
    EXPECT_THAT(TakeJournal(), ElementsAre("s.Destroyed Root", "s.Destroyed Child", "s.Unloaded Level"));
}

TEST_F(EngineTest, ASystemIsCalledOnlyInItsOwnPhasesAndKeepsItsPlaceThere) {
    // Overrides just two hooks, so it must show up in Tick and in the unload notice and nowhere
    // else, not even for the destroyed object.
    struct TickAndUnload : Eng::EngineSystem {
        void Tick() override { Journal().push_back("t.Tick"); }
        void OnSceneUnloaded(Eng::Scene& s) override { Journal().push_back("t.Unloaded " + s.name()); }
    };
    PhaseSystem late("s2"), early("s1");
    TickAndUnload middle;
    engine.AddSystem(late, 10);
    engine.AddSystem(middle, 0);
    engine.AddSystem(early, -10);
    Eng::Scene* level = engine.CreateScene("Level");
    Eng::SceneObject::Create("O", *level);
    // The middle system stands between s1 and s2 in Tick, as its order 0 lies between -10 and 10.
    // Repeating the frame three times shows that the order holds from frame to frame.
    const std::vector<std::string> frame = {"s1.BeforeUpdate", "s2.BeforeUpdate", "s1.FixedStep",     "s2.FixedStep",
                                            "s1.Tick",         "t.Tick",          "s2.Tick",          "s1.AfterLateUpdate",
                                            "s2.AfterLateUpdate", "s1.EndOfFrame", "s2.EndOfFrame"};
    for (int i = 0; i < 3; ++i) {
        engine.Step(0.02);
        EXPECT_EQ(TakeJournal(), frame) << "frame " << i;
    }
    engine.UnloadScene(level);
    EXPECT_THAT(TakeJournal(), ElementsAre("s1.Destroyed O", "s2.Destroyed O", "s1.Unloaded Level", "t.Unloaded Level",
                                           "s2.Unloaded Level"));
    // Leaving and joining again mid-frame, it takes its phases up again.
    struct Rejoin : Eng::Behaviour {
        Eng::EngineSystem* system = nullptr;
        void Update() override {
            if (!system) return;
            // Removal acts at once, and Update comes before Tick, so this frame has no t.Tick. The
            // add counts from the next frame, which gives one t.Tick over the two Steps.
            Eng::Engine::Get().RemoveSystem(*system);
            Eng::Engine::Get().AddSystem(*system, 0);
            // Clearing the pointer makes this happen once; otherwise the system would leave again
            // in the second frame and the count would be 0.
            system = nullptr;
        }
    };
    Eng::SceneObject::Create("R")->AddComponent<Rejoin>()->system = &middle;
    engine.Step(0.02);
    engine.Step(0.02);
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "t.Tick"), 1) << "gone in the frame it left, back in the next";
}

// A resting system is passed by until it is woken; woken during a frame, it runs in that frame's
// later phases.
TEST_F(EngineTest, ARestingSystemIsPassedByUntilItIsWoken) {
    struct Sleeper : Eng::EngineSystem {
        void Tick() override { Journal().push_back("Tick"); }
        void EndOfFrame() override {
            Journal().push_back("EndOfFrame");
            // Resting is per phase: Tick goes on being called while EndOfFrame is skipped.
            Rest(Phase::EndOfFrame);
        }
        void GiveWork() { Wake(Phase::EndOfFrame); }
    } sleeper;
    struct Waker : Eng::Behaviour {
        Sleeper* sleeper = nullptr;
        bool wake = false;
        void Update() override {
            // The exchange uses up the flag, so one request wakes the sleeper once. Update runs
            // ahead of EndOfFrame, which is why the call still comes in the same frame.
            if (std::exchange(wake, false)) sleeper->GiveWork();
        }
    };
    engine.AddSystem(sleeper);
    auto* waker = Eng::SceneObject::Create("W")->AddComponent<Waker>();
    waker->sleeper = &sleeper;
    engine.Step(0.0);
    EXPECT_THAT(TakeJournal(), ElementsAre("Tick", "EndOfFrame"));
    engine.Step(0.0);
    EXPECT_THAT(TakeJournal(), ElementsAre("Tick")) << "resting in one phase, still called in the others";
    waker->wake = true;
    engine.Step(0.0);
    EXPECT_THAT(TakeJournal(), ElementsAre("Tick", "EndOfFrame")) << "woken by an Update, called the same frame";
    engine.Step(0.0);
    EXPECT_THAT(TakeJournal(), ElementsAre("Tick"));
}

// Uses no fixture, because the engine has to die before the system does. With the inner scope
// closed, the system's engine pointer must be null rather than dangling.
TEST(EngineSystemTest, ASystemWithNoPhasesStillDetachesWithItsEngine) {
    Eng::EngineSystem idle;
    {
        Eng::Engine engine;
        engine.AddSystem(idle);
        Eng::Scene* level = engine.CreateScene("Level");
        Eng::SceneObject::Create("O", *level);
        engine.UnloadScene(level);
        for (int i = 0; i < 3; ++i) engine.Step(0.02);
        EXPECT_EQ(idle.engine(), &engine);
    }
    EXPECT_EQ(idle.engine(), nullptr);
}

// ---- time -------------------------------------------------------------------------------------

class FixedCounter : public Eng::Behaviour {
public:
    int steps = 0;
    float seenDelta = 0;
    double seenTime = 0;
    void FixedUpdate() override {
        ++steps;
        seenDelta = Eng::Time::deltaTime();
        seenTime = Eng::Time::timeAsDouble();
    }
};

// The frames are unscaled seconds given to Step one after another; steps is the total over all of
// them.
struct FixedCase {
    const char* name;
    float timeScale;
    std::vector<double> frames;
    int steps;
};

class FixedSteps : public EngineTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, AccumulateScaledTime) {
    auto* counter = Eng::SceneObject::Create("C")->AddComponent<FixedCounter>();
    Eng::Time::SetTimeScale(GetParam().timeScale);
    for (double dt : GetParam().frames) engine.Step(dt);
    EXPECT_EQ(counter->steps, GetParam().steps);
}

// With a fixed step of 0.02: three frames of 0.01 make 0.03, so one step with 0.01 left over;
// three of 1/60 make 0.05, so two. A frame of 1.0 would hold 50 steps, yet with the 0.02 after it
// the total is 11, so the excess is dropped, not caught up in the next frame. At half speed two
// frames of 0.02 count as 0.02, one step.
INSTANTIATE_TEST_SUITE_P(Time, FixedSteps,
                         ::testing::Values(FixedCase{"OnePerFixedFrame", 1.0f, {0.02, 0.02, 0.02}, 3},
                                           FixedCase{"HalfFramesAddUp", 1.0f, {0.01, 0.01, 0.01}, 1},
                                           FixedCase{"SixtyHertz", 1.0f, {1.0 / 60, 1.0 / 60, 1.0 / 60}, 2},
                                           FixedCase{"TwoInOneFrame", 1.0f, {0.04}, 2},
                                           FixedCase{"CappedPerFrame", 1.0f, {1.0, 0.02}, 11},
                                           FixedCase{"PausedNone", 0.0f, {0.02, 0.5}, 0},
                                           FixedCase{"HalfSpeed", 0.5f, {0.02, 0.02}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ClocksFollowTheTimeScale) {
    auto* counter = Eng::SceneObject::Create("C")->AddComponent<FixedCounter>();
    engine.Step(0.02);
    EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
    EXPECT_NEAR(counter->seenTime, 0.02, 1e-6);
    // While paused, the 0.5 frame moves the unscaled clocks from 0.02 to 0.52 and leaves game time
    // at 0.02. The frame itself still counts.
    Eng::Time::SetTimeScale(0.0f);
    engine.Step(0.5);
    EXPECT_NEAR(Eng::Time::time(), 0.02, 1e-6);
    EXPECT_FLOAT_EQ(Eng::Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Eng::Time::unscaledTime(), 0.52, 1e-6);
    EXPECT_FLOAT_EQ(Eng::Time::unscaledDeltaTime(), 0.5f);
    EXPECT_NEAR(Eng::Time::realtimeSinceStartup(), 0.52, 1e-6);
    EXPECT_EQ(Eng::Time::frameCount(), 2);
    // At double speed 0.01 counts as 0.02: game time reaches 0.04 and the second fixed step falls
    // due.
    Eng::Time::SetTimeScale(2.0f);
    engine.Step(0.01);
    EXPECT_NEAR(Eng::Time::time(), 0.04, 1e-6);
    EXPECT_EQ(counter->steps, 2);

    Eng::LogCapture log;
    // Negative values are refused with one error each and the old settings stay. Zero, tried
    // further down, is raised to the minimum instead.
    Eng::Time::SetTimeScale(-1.0f);
    Eng::Time::SetFixedDeltaTime(-0.02f);
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(Eng::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.Messages(Eng::LogType::Error).size(), 2u);
    Eng::Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Eng::Time::fixedDeltaTime(), Eng::Time::kMinimumFixedDeltaTime);
}

// The inner Step must return after logging, without starting a frame; a frame count of 1 shows
// that just the outer one ran.
TEST_F(EngineTest, StepInsideAFrameIsRefused) {
    struct Nested : Eng::Behaviour {
        void Update() override { Eng::Engine::Get().Step(0.02); }
    };
    Eng::LogCapture log;
    Eng::SceneObject::Create("N")->AddComponent<Nested>();
    engine.Step(0.02);
    EXPECT_EQ(Eng::Time::frameCount(), 1);
    EXPECT_THAT(log.Messages(Eng::LogType::Error), ElementsAre("Engine::Step cannot run inside a frame."));
}

}  // namespace
