/*
 * Exercises coroutine routines: starting one on a host, waiting, awaiting other routines, and the
 * ways a routine can end early. StartRoutine runs the body at once up to its first wait, and the
 * engine then resumes it in a later frame when that wait is over. The tests step frames of 0.02
 * seconds and read a log in which many entries carry the frame number. A FrameGuard inside a
 * routine shows when its coroutine frame is destroyed, which releases its locals. Routines take
 * logs and flags by reference, so these must stay alive for as long as the routine can still run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/support/FrameDriver.h"

using ::testing::ElementsAre;

namespace {

class Host : public Eng::Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    Host* MakeHost(const char* name = "Host") { return Eng::SceneObject::Create(name)->AddComponent<Host>(); }
    Eng::Engine engine;
    // Calling frames(n) advances n frames of 0.02 seconds, the step on which the frame numbers
    // below depend.
    TestSupport::FrameDriver frames{0.02};
    std::vector<std::string> log;
};

// Sets a flag when the coroutine frame is destroyed, however the routine ended.
struct FrameGuard {
    // Shared with the test, so the flag can still be read after the coroutine frame that held the
    // guard is gone.
    std::shared_ptr<bool> destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Eng::Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await Eng::WaitForNextFrame();
    log.push_back("frame " + std::to_string(Eng::Time::frameCount()));
    co_await Eng::WaitForSeconds(0.1);
    log.push_back("seconds " + std::to_string(Eng::Time::frameCount()));
    co_await Eng::WaitForSecondsRealtime(0.05);
    log.push_back("realtime " + std::to_string(Eng::Time::frameCount()));
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesWhenEachWaitIsOver) {
    auto* host = MakeHost();
    const Eng::RoutineHandle h = host->StartRoutine(Steps(log));
    EXPECT_THAT(log, ElementsAre("begin"));
    EXPECT_TRUE(h.IsRunning());
    frames(10);
    // The next frame is 1. Waiting 0.1 s takes five frames of 0.02, which gives 6. Waiting 0.05 s
    // takes three, since two cover only 0.04, which gives 9.
    EXPECT_THAT(log, ElementsAre("begin", "frame 1", "seconds 6", "realtime 9"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(host->runningRoutineCount(), 0);
}

Eng::Routine WaitFrameFromUpdate(std::vector<std::string>& log) {
    co_await Eng::WaitForNextFrame();
    log.push_back("resumed " + std::to_string(Eng::Time::frameCount()));
}

TEST_F(RoutineTest, NextFrameMeansTheNextFrameAlsoWhenStartedDuringUpdate) {
    struct Starter : Eng::Behaviour {
        std::vector<std::string>* log;
        bool started = false;
        void Update() override {
            // Runs during the update of frame 1. The routine's wait must not be met by that same
            // frame, so it resumes in frame 2.
            if (!started) StartRoutine(WaitFrameFromUpdate(*log));
            started = true;
        }
    };
    auto* s = Eng::SceneObject::Create("S")->AddComponent<Starter>();
    s->log = &log;
    frames(1);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_THAT(log, ElementsAre("resumed 2"));
}

struct TimeScaleCase {
    const char* name;
    float timeScale;
    // Whether each kind of wait is expected to be over after 0.6 s of real time.
    bool gameSecondsDone, realSecondsDone, nextFrameDone;
};

class WaitsUnderTimeScale : public RoutineTest, public ::testing::WithParamInterface<TimeScaleCase> {};

// kind picks the single wait to perform; done is set only once that wait has ended.
Eng::Routine Flag(bool& done, int kind) {
    if (kind == 0) co_await Eng::WaitForSeconds(0.5);
    if (kind == 1) co_await Eng::WaitForSecondsRealtime(0.5);
    if (kind == 2) co_await Eng::WaitForNextFrame();
    done = true;
}

TEST_P(WaitsUnderTimeScale, FinishOnlyOnTheirOwnClock) {
    auto* host = MakeHost();
    bool game = false, real = false, frame = false;
    Eng::Time::SetTimeScale(GetParam().timeScale);
    host->StartRoutine(Flag(game, 0));
    host->StartRoutine(Flag(real, 1));
    host->StartRoutine(Flag(frame, 2));
    // At scale 1 game time also reaches 0.6 s, past the 0.5 s wait. At 0.5 it reaches only 0.3 s,
    // and at 0 it stands still, while the real-time and next-frame waits finish in all three
    // cases.
    frames(30);  // 0.6 s of real time
    EXPECT_EQ(game, GetParam().gameSecondsDone);
    EXPECT_EQ(real, GetParam().realSecondsDone);
    EXPECT_EQ(frame, GetParam().nextFrameDone);
}

// The last argument turns the case's name into the suffix of the generated test name.
INSTANTIATE_TEST_SUITE_P(Routines, WaitsUnderTimeScale,
                         ::testing::Values(TimeScaleCase{"Normal", 1.0f, true, true, true},
                                           TimeScaleCase{"Paused", 0.0f, false, true, true},
                                           TimeScaleCase{"Slow", 0.5f, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// value is a reference, so the predicates see the test's later increments.
Eng::Routine Predicates(std::vector<std::string>& log, int& value) {
    co_await Eng::WaitUntil([&] { return value >= 2; });
    log.push_back("until " + std::to_string(value));
    co_await Eng::WaitWhile([&] { return value < 4; });
    log.push_back("while " + std::to_string(value));
    co_await Eng::WaitUntil([] { return true; });  // holds already: no suspension
    log.push_back("instant");
}

TEST_F(RoutineTest, PredicatesArePolledOncePerFrame) {
    int value = 0;
    MakeHost()->StartRoutine(Predicates(log, value));
    // value equals the frame number when the predicates are polled. Frame 2 ends the first wait,
    // frame 3 still holds the second, and frame 4 ends it. The last wait adds no frame, so
    // "instant" follows in frame 4 too.
    for (int i = 0; i < 5; ++i) {
        ++value;
        frames(1);
    }
    EXPECT_THAT(log, ElementsAre("until 2", "while 4", "instant"));
}

Eng::Routine Child(std::vector<std::string>& log, std::shared_ptr<bool> destroyed) {
    // Lives in the child's coroutine frame, so the flag tells the child's end apart from the
    // parent's.
    FrameGuard guard{std::move(destroyed)};
    log.push_back("child begins");
    co_await Eng::WaitForSeconds(0.1);
    log.push_back("child ends");
}

Eng::Routine Parent(std::vector<std::string>& log, std::shared_ptr<bool> childDestroyed) {
    // The child starts within the parent's own start, so "child begins" is logged before
    // StartRoutine returns.
    co_await Child(log, std::move(childDestroyed));
    log.push_back("parent continues " + std::to_string(Eng::Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChildAndContinuesTheSameFrame) {
    auto childDestroyed = std::make_shared<bool>(false);
    MakeHost()->StartRoutine(Parent(log, childDestroyed));
    // The child's 0.1 s end in frame 5, and the parent goes on in that frame without waiting for
    // another.
    frames(6);
    EXPECT_THAT(log, ElementsAre("child begins", "child ends", "parent continues 5"));
    EXPECT_TRUE(*childDestroyed);
}

TEST_F(RoutineTest, StoppingTheParentStopsItsChild) {
    auto childDestroyed = std::make_shared<bool>(false);
    auto* host = MakeHost();
    auto h = host->StartRoutine(Parent(log, childDestroyed));
    // The child counts as a running routine of the same host, although h names only the parent.
    EXPECT_EQ(host->runningRoutineCount(), 2);
    host->StopRoutine(h);
    EXPECT_TRUE(*childDestroyed);
    EXPECT_EQ(host->runningRoutineCount(), 0);
    frames(10);
    EXPECT_THAT(log, ElementsAre("child begins"));
}

// The handle is taken by value, so the coroutine frame keeps its own copy across the wait.
Eng::Routine Waiter(std::vector<std::string>& log, Eng::RoutineHandle other) {
    co_await other;
    log.push_back("other ended " + std::to_string(Eng::Time::frameCount()));
}

Eng::Routine Forever() {
    // Has no end of its own; it lasts until it is stopped or its host goes.
    for (;;) co_await Eng::WaitForNextFrame();
}

TEST_F(RoutineTest, AwaitingAHandleEndsWhenTheOtherIsStoppedElsewhere) {
    auto* host = MakeHost();
    auto* other = MakeHost("Other");
    auto forever = other->StartRoutine(Forever());
    host->StartRoutine(Waiter(log, forever));
    frames(2);
    // Stopping the routine does not resume the waiter on the spot. It continues in the next frame,
    // number 3, even though it belongs to a different host.
    other->StopRoutine(forever);
    frames(1);
    EXPECT_THAT(log, ElementsAre("other ended 3"));
    host->StartRoutine(Waiter(log, forever));  // already over: no wait at all
    // The second entry also says 3 because the new waiter ran to its end inside StartRoutine, with
    // no frame in between.
    EXPECT_THAT(log, ElementsAre("other ended 3", "other ended 3"));
}

TEST_F(RoutineTest, StopByHandleIgnoresStaleAndForeignHandles) {
    auto* a = MakeHost("A");
    auto* b = MakeHost("B");
    auto ha = a->StartRoutine(Forever());
    auto hb = b->StartRoutine(Forever());
    a->StopRoutine(hb);  // not a's
    EXPECT_TRUE(hb.IsRunning());
    a->StopRoutine(ha);
    a->StopRoutine(ha);  // stale
    a->StopRoutine({});
    EXPECT_FALSE(ha.IsRunning());
    auto again = a->StartRoutine(Forever());  // reuses the slot, not the identity
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(again.IsRunning());
    // Ends b's routines only; the one running on a is untouched.
    b->StopAllRoutines();
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_TRUE(again.IsRunning());
}

Eng::Routine Guarded(std::shared_ptr<bool> destroyed, std::vector<std::string>& log) {
    FrameGuard guard{std::move(destroyed)};
    co_await Eng::WaitForSeconds(1.0);
    log.push_back("must not run");
}

TEST_F(RoutineTest, RoutineDiesWithItsHostAndNeverRunsAgain) {
    auto destroyed = std::make_shared<bool>(false);
    auto* host = MakeHost();
    auto h = host->StartRoutine(Guarded(destroyed, log));
    Eng::Object::Destroy(host->sceneObject());
    // Destroy is deferred, so the routine and its locals survive until the frame has run.
    EXPECT_FALSE(*destroyed);
    frames(1);
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(h.IsRunning());
    // 100 frames are 2 s, well past the routine's 1 s wait, so a surviving routine would have
    // logged by now.
    frames(100);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndAnInactiveHostRefusesNewOnes) {
    auto destroyed = std::make_shared<bool>(false);
    auto* host = MakeHost();
    host->StartRoutine(Guarded(destroyed, log));
    host->sceneObject()->SetActive(false);
    // Deactivation destroys the coroutine frame during the call, with no frame step needed.
    EXPECT_TRUE(*destroyed);
    Eng::LogCapture capture;
    // A refused start logs an error and returns an empty handle; it does not throw.
    EXPECT_TRUE(host->StartRoutine(Forever()).IsEmpty());
    EXPECT_THAT(capture.Messages(Eng::LogType::Error),
                ElementsAre("Routine couldn't be started because the scene object 'Host' is inactive!"));
    host->SetEnabled(false);  // a disabled behaviour on an active object still hosts
    host->sceneObject()->SetActive(true);
    EXPECT_TRUE(host->StartRoutine(Forever()).IsRunning());
}

TEST_F(RoutineTest, PlainHostStopsItsRoutinesWhenItDies) {
    auto destroyed = std::make_shared<bool>(false);
    // A host on its own, without a scene object or behaviour. Its destruction alone has to end
    // what it started.
    auto host = std::make_unique<Eng::RoutineHost>();
    host->StartRoutine(Guarded(destroyed, log));
    host.reset();
    EXPECT_TRUE(*destroyed);
    // 60 frames are 1.2 s, beyond the 1 s wait.
    frames(60);
    EXPECT_TRUE(log.empty());
}

TEST(RoutineEngineLifetime, PlainHostOutlivingItsEngineIsSafe) {
    std::vector<std::string> log;
    auto destroyed = std::make_shared<bool>(false);
    // Held in an optional so that the engine can be ended while the host still exists.
    auto engine = std::make_optional<Eng::Engine>();
    Eng::RoutineHost survivor;
    survivor.StartRoutine(Guarded(destroyed, log));
    engine.reset();
    EXPECT_TRUE(*destroyed);
    // The host must have lost its routines along with the engine, since its own destructor runs
    // later with no engine left.
    EXPECT_EQ(survivor.runningRoutineCount(), 0);
}

// self is a reference because the caller assigns the handle only after StartRoutine returns. The
// first wait gives it time to do so; a copy would be the empty handle.
Eng::Routine SelfStopper(Eng::RoutineHost& host, Eng::RoutineHandle& self, std::vector<std::string>& log) {
    co_await Eng::WaitForNextFrame();
    // The coroutine is executing, so its frame cannot be destroyed here. It runs on to the next
    // co_await and is ended there.
    host.StopRoutine(self);
    log.push_back("finishes the current step");
    co_await Eng::WaitForNextFrame();
    log.push_back("must not run");
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    auto* host = MakeHost();
    Eng::RoutineHandle self;
    self = host->StartRoutine(SelfStopper(*host, self, log));
    frames(3);
    EXPECT_THAT(log, ElementsAre("finishes the current step"));
    EXPECT_FALSE(self.IsRunning());
}

Eng::Routine HostKiller(Host& host, std::vector<std::string>& log) {
    co_await Eng::WaitForNextFrame();
    // The host is gone when this returns, so its reference must not be used afterwards. The
    // routine touches only log until its next wait ends it.
    Eng::Object::DestroyImmediate(host.sceneObject());
    log.push_back("after host destruction");
    co_await Eng::WaitForNextFrame();
    log.push_back("must not run");
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnHostImmediately) {
    auto* host = MakeHost();
    host->StartRoutine(HostKiller(*host, log));
    frames(3);
    EXPECT_THAT(log, ElementsAre("after host destruction"));
}

Eng::Routine Throws() {
    co_await Eng::WaitForNextFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheRoutine) {
    Eng::LogCapture capture;
    auto h = MakeHost()->StartRoutine(Throws());
    frames(2);
    EXPECT_FALSE(h.IsRunning());
    // The exception does not leave the frame step; its message goes to the log and the routine is
    // over.
    EXPECT_THAT(capture.Messages(Eng::LogType::Exception), ElementsAre("routine failed"));
}

// ---- callback awaitables ----------------------------------------------------------------------

// A stand-in for a tween or an async operation that reports its end through callbacks.
struct Operation {
    std::vector<Eng::RoutineWake> listeners;
    bool done = false;
    void Complete() {
        done = true;
        // Calls the stored wakes but keeps them, so completing twice wakes each listener twice.
        for (auto& wake : listeners) wake();
    }
};

auto WaitFor(Operation& op) {
    // Hands the routine's wake to the operation. It is called at once if the operation is already
    // done, otherwise stored until Complete. op is held by reference and must outlive the wait.
    return Eng::WaitFor([&op](Eng::RoutineWake wake) {
        if (op.done) wake();
        else op.listeners.push_back(wake);
    });
}

Eng::Routine AwaitOperation(Operation& op, std::vector<std::string>& log) {
    co_await WaitFor(op);
    log.push_back("done " + std::to_string(Eng::Time::frameCount()));
    co_await WaitFor(op);  // already done: continues at once
    log.push_back("again " + std::to_string(Eng::Time::frameCount()));
}

TEST_F(RoutineTest, CallbackAwaitableResumesInTheRoutinePassOnce) {
    Operation op;
    auto h = MakeHost()->StartRoutine(AwaitOperation(op, log));
    frames(2);
    EXPECT_TRUE(log.empty());
    // A wake only marks the wait as over. The log stays empty until frame 3, when the routine
    // resumes and passes its second wait in the same frame.
    op.Complete();
    op.Complete();  // a second wake is ignored
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_THAT(log, ElementsAre("done 3", "again 3"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WakeAfterStopDoesNothing) {
    Operation op;
    auto* host = MakeHost();
    auto h = host->StartRoutine(AwaitOperation(op, log));
    host->StopRoutine(h);
    // op still holds the wake of the stopped routine, so calling it must resume nothing.
    op.Complete();
    frames(2);
    EXPECT_TRUE(log.empty());
}

TEST(RoutineEngineLifetime, WakeAfterTheEngineIsGoneDoesNothing) {
    std::vector<std::string> log;
    Operation op;
    {
        Eng::Engine engine;
        Eng::SceneObject::Create("Host")->AddComponent<Host>()->StartRoutine(AwaitOperation(op, log));
    }
    // The wake has outlived the engine that ran its routine. The new engine is then stepped to
    // show that the wake is not carried over to it.
    op.Complete();
    Eng::Engine next;
    next.Step(0.02);
    EXPECT_TRUE(log.empty());
}

}  // namespace
