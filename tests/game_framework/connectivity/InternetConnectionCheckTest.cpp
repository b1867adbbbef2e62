/*
 * Runs the connection watchdog against a local HTTP server and checks when it asks, what counts as
 * a connection and how it is stopped. Two clocks matter here: the check interval passes in engine
 * time, driven by stepping frames, while the server answers in real time on the wall clock. The
 * tests therefore step frames to reach a deadline and sleep briefly to let a request travel.
 * Outcomes are collected from the success and error signals in the order they arrive.
 */
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/WebRequests.h"
#include "game_framework/connectivity/InternetConnectionCheckController.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace OrvikCore::Game;
using TestSupport::LocalHttpServer;

// The watchdog pointed at a server in this process; nothing leaves the machine. Frames stand for
// real time, and the server's answers take what they take on the wall clock.
class InternetConnectionCheckTest : public ::testing::Test {
protected:
    // The settings are reached through one shared default object, so interval and address are set
    // again for each test. The enable switch is left to the tests, which set it before they start
    // the watchdog.
    InternetConnectionCheckTest() {
        Settings().interval.SetRuntimeValue(1);
        Settings().url.SetRuntimeValue(server.Url("/"));
        container.Bind<Eng::IWebRequests>().FromInstance(static_cast<Eng::IWebRequests*>(&web));
        container.Bind<EngineEventProvider>().FromInstance(
            Eng::SceneObject::Create("EngineEventProvider")->AddComponent<EngineEventProvider>());
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<InternetConnectionCheckController>(container);
    }
    static GameCoreSettings::InternetConnectionCheck& Settings() { return GameCoreSettings::def().internetConnectionCheck; }

    // The handlers are attached after Initialize. No outcome is missed, because the first check
    // comes a whole interval later.
    InternetConnectionCheckController& Start() {
        container.ResolveRoots();
        container.GetKernel().Initialize();
        auto* watchdog = container.Resolve<InternetConnectionCheckController>();
        watchdog->onSuccess.On([this] { outcomes.push_back("success"); });
        watchdog->onError.On([this] { outcomes.push_back("error"); });
        return *watchdog;
    }
    // Frames of a twentieth of a second, letting the wall clock pass too, until `done` or the limit.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 5.0) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            // A step is worth 0.05 engine seconds but pauses only 2 milliseconds, so engine time
            // runs far ahead: the default 5 seconds allow at most 2500 steps, or 125 engine
            // seconds.
            engine.Step(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition met by the very last frame still counts although the time
        // is up.
        return done();
    }
    void Frames(double seconds) {
        // The added half rounds to the nearest frame count, so 1.95 seconds make 39 frames even if
        // the division lands just below 39.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) engine.Step(0.05);
    }

    // Declared first and so destroyed last: the web service below refers to it, and the container
    // holds a plain pointer to that service.
    Eng::Engine engine;
    LocalHttpServer server;
    Eng::WebRequests web{engine};
    Eng::Di::Container container;
    std::vector<std::string> outcomes;
};

TEST_F(InternetConnectionCheckTest, SwitchedOffItNeverAsks) {
    Settings().enable.SetRuntimeValue(false);
    InternetConnectionCheckController& watchdog = Start();
    watchdog.Restart();
    watchdog.ForceCheck();
    // The condition is never met, so this spends the full half second of real time and a request
    // already under way would reach the server. The 30 seconds after it cover thirty intervals.
    StepUntil([] { return false; }, 0.5);
    Frames(30.0);
    EXPECT_EQ(server.requestCount(), 0);
    // Nothing has been checked, and the watchdog then assumes a connection.
    EXPECT_TRUE(watchdog.hasConnection);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(InternetConnectionCheckTest, TheFirstCheckComesOneIntervalAfterTheStartAndEachNextOneIntervalAfterTheAnswer) {
    Settings().enable.SetRuntimeValue(true);
    Settings().interval.SetRuntimeValue(2);
    Start();
    // 39 frames end one short of the 2 second interval. The pause gives a request sent too early
    // the time to show up in the count.
    Frames(1.95);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(server.requests(), std::vector<std::string>{"GET / HTTP/1.1"});
    // The interval is counted anew from the answer just received, so 1.9 seconds later there must
    // still be a single request.
    Frames(1.9);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.requestCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
}

TEST_F(InternetConnectionCheckTest, AnAnswerMeansAConnectionAndAnyFailureNone) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* outcome;
    };
    const std::vector<Case> cases = {
        {"an answer", [this] { server.Answer(200, "<html></html>"); }, "success"},
        {"an error status", [this] { server.Answer(503, "busy"); }, "error"},
        {"refused", [] { Settings().url.SetRuntimeValue(LocalHttpServer::RefusingUrl()); }, "error"},
        {"no answer within the interval", [this] { server.Stall(); }, "error"},
    };
    Settings().enable.SetRuntimeValue(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        // Undoes the address set by the refused case. It has to come before setUp, which would
        // otherwise have its own address overwritten.
        Settings().url.SetRuntimeValue(server.Url("/"));
        c.setUp();
        // A child container gives each case its own watchdog while the web service and the event
        // provider come from the parent. It ends with the iteration, so a case starts with a new
        // watchdog.
        Eng::Di::Container scoped(&container);
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<InternetConnectionCheckController>(scoped);
        scoped.ResolveRoots();
        scoped.GetKernel().Initialize();
        auto* watchdog = scoped.Resolve<InternetConnectionCheckController>();
        watchdog->onSuccess.On([this] { outcomes.push_back("success"); });
        watchdog->onError.On([this] { outcomes.push_back("error"); });
        ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        EXPECT_EQ(outcomes.front(), c.outcome);
        EXPECT_EQ(watchdog->hasConnection, std::string(c.outcome) == "success");
    }
}

TEST_F(InternetConnectionCheckTest, ARestartChecksAtOnceAndAStopEndsTheChecks) {
    Settings().enable.SetRuntimeValue(true);
    Settings().interval.SetRuntimeValue(5);
    InternetConnectionCheckController& watchdog = Start();
    watchdog.Restart();  // before the first interval is over
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
    watchdog.Stop();
    // More than two intervals of 5 seconds, enough for both the check pending since the start and
    // the one due after the answer to show up if they were still alive.
    Frames(12.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // One more frame after the pause, so an answer that arrived meanwhile would still be delivered
    // and counted in the outcomes.
    engine.Step(0.05);
    EXPECT_EQ(server.requestCount(), 1) << "the first interval's check was called off too";
    EXPECT_EQ(outcomes.size(), 1u);
}

}  // namespace
