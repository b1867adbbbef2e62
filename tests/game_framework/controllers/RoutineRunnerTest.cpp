/*
 * Checks a runner that starts coroutines on an engine event provider and keeps them in a registry
 * by id and label. The tests start endless or one-frame routines, then use the returned handles,
 * the captured log and the registry's key count to see which were stopped. The provider does the
 * actual running, so it has to be bound and injected before a routine can start, and it can
 * outlive the runner's routines or be gone before the runner is disposed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/controllers/scene/RoutineRunner.h"

using namespace OrvikCore::Game;
using ::testing::ElementsAre;

namespace {

// The counter is held by reference across the waits, so it has to outlive the routine's last
// resume.
Eng::Routine Forever(int& ticks) {
    for (;;) {
        co_await Eng::WaitForNextFrame();
        ++ticks;
    }
}

Eng::Routine Brief() { co_await Eng::WaitForNextFrame(); }

// Gives an id with a text form of its own, which the warning is expected to use.
struct Visitor {
    std::string ToString() const { return "Visitor 7"; }
};

class RoutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* object = Eng::SceneObject::Create("EngineEventProvider");
        Eng::Object::DontDestroyOnLoad(object);
        eep = object->AddComponent<EngineEventProvider>();
        container.Bind<EngineEventProvider>().FromInstance(eep);
        container.Bind<OrvikSignals::SignalHub>().FromInstance(hub.get());
        // The runner is a plain fixture member that the container did not create, so its
        // dependencies are injected here, after both bindings exist.
        container.Inject(runner);
    }
    void Frame() { engine.Step(0.02); }

    Eng::Engine engine;
    std::shared_ptr<OrvikSignals::SignalHub> hub = std::make_shared<OrvikSignals::SignalHub>("Scene");
    Eng::Di::Container container;
    EngineEventProvider* eep = nullptr;
    RoutineRunner runner;
};

TEST_F(RoutineRunnerTest, SingleStopsTheOlderRoutinesOfTheIdWithAWarning) {
    Eng::LogCapture log;
    int x = 0, r1Ticks = 0, r2Ticks = 0;
    const auto r1 = runner.Run(&x, Forever(r1Ticks), std::string("p"), true);
    // The single flag stops what runs under the id even though the labels differ. The warning
    // carries the label of the new routine, q, not that of the stopped one, p; an id that is a
    // plain int pointer is named by its type.
    const auto r2 = runner.Run(&x, Forever(r2Ticks), std::string("q"), true);
    EXPECT_FALSE(r1.IsRunning());
    EXPECT_TRUE(r2.IsRunning());
    EXPECT_EQ(eep->runningRoutineCount(), 1);
    EXPECT_THAT(log.Messages(Eng::LogType::Warning),
                ElementsAre("Coroutine with id int and label q is running."));
    runner.Stop(&x);
    EXPECT_FALSE(r2.IsRunning());
}

TEST_F(RoutineRunnerTest, WarningNamesTextAndObjectIds) {
    Eng::LogCapture log;
    int ticks = 0;
    Visitor visitor;
    // The first call of each pair just occupies the id; the second, with the single flag, produces
    // the warning. A missing label leaves an empty gap in the text, hence the two spaces before
    // "is".
    runner.Run("spawn", Forever(ticks));
    runner.Run("spawn", Forever(ticks), true);
    runner.Run(&visitor, Forever(ticks));
    runner.Run(&visitor, Forever(ticks), "walk", true);
    runner.Run(eep, Forever(ticks));
    runner.Run(eep, Forever(ticks), true);
    EXPECT_THAT(log.Messages(Eng::LogType::Warning),
                ElementsAre("Coroutine with id spawn and label  is running.",
                            "Coroutine with id Visitor 7 and label walk is running.",
                            "Coroutine with id EngineEventProvider and label  is running."));
}

TEST_F(RoutineRunnerTest, RunWithoutIdRegistersUnderTheRunner) {
    int ticks = 0;
    const auto h = runner.Run(Forever(ticks));
    // An id with nothing registered under it leaves the other routines alone.
    runner.Stop("other");
    EXPECT_TRUE(h.IsRunning());
    // The runner's own address is the id used when none is given, so such routines can still be
    // stopped together.
    runner.Stop(&runner);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineRunnerTest, StopTakesOneLabelOfTheIdAtATime) {
    int id = 0, a = 0, b = 0;
    const auto first = runner.Run(&id, Forever(a), "first");
    const auto second = runner.Run(&id, Forever(b), "second");
    const auto alsoFirst = runner.Run(&id, Forever(a), "first");
    // Both routines labelled first end in this call, although another label was started between
    // them. The one labelled second needs a call of its own.
    runner.Stop(&id);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(alsoFirst.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    runner.Stop(&id);
    EXPECT_FALSE(second.IsRunning());
    runner.Stop(&id);  // nothing left: nothing happens
}

TEST_F(RoutineRunnerTest, EndedRoutinesLeaveTheRegistry) {
    int ids[100];
    // Each address is a key of its own, which gives 100 keys. The routines end by themselves after
    // one frame, and their keys have to go without any call to Stop.
    for (int& id : ids) runner.Run(&id, Brief());
    EXPECT_EQ(runner.keyCount(), 100u);
    Frame();
    Frame();
    EXPECT_EQ(runner.keyCount(), 0u);

    // An id whose routines all ended no longer counts as running.
    Eng::LogCapture log;
    int ticks = 0;
    // The single flag would warn if the ended routine were still held under this id.
    runner.Run(&ids[0], Forever(ticks), true);
    EXPECT_TRUE(log.Messages(Eng::LogType::Warning).empty());
}

TEST_F(RoutineRunnerTest, DisposeStopsWhatItStartedWhileTheProviderStays) {
    int a = 0, b = 0;
    const auto mine = runner.Run("mine", Forever(a));
    // Started on the provider directly, so the runner does not know of it and Dispose must leave
    // it running. In the frame that follows it ticks once, while the stopped routine stays at 0.
    const auto direct = eep->StartRoutine(Forever(b));
    runner.Dispose();
    EXPECT_FALSE(mine.IsRunning());
    EXPECT_TRUE(direct.IsRunning());
    Frame();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(RoutineRunnerTest, DisposeAfterTheProviderIsGoneDoesNothing) {
    int ticks = 0;
    runner.Run("late", Forever(ticks));
    // The provider is destroyed at once, while the runner still has a routine registered on it.
    // Dispose has to cope with that, and a later Run gives an empty handle and logs an error in
    // place of throwing.
    Eng::Object::DestroyImmediate(eep->sceneObject());
    runner.Dispose();
    Eng::LogCapture log;
    EXPECT_TRUE(runner.Run("after", Forever(ticks)).IsEmpty());
    EXPECT_THAT(log.Messages(Eng::LogType::Error),
                ElementsAre("RoutineRunner has no engine event provider to run on."));
}

}  // namespace
