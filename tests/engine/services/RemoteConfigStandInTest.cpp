/*
 * Exercises a remote config service that reads a server file and a local override file instead of
 * a network. FetchConfigs only posts its completion through the function given to the constructor,
 * so the tests decide when it runs: the fixture collects the callbacks in a queue and RunQueue
 * plays them. Values and the reported origin change only at that point.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"

#include "engine/core/Debug.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Eng;

namespace {

struct RemoteConfigStandInTest : ::testing::Test {
    TestSupport::TempDir dir;
    std::vector<std::function<void()>> queue;
    std::filesystem::path server = dir.path() / "server.json";
    std::filesystem::path local = dir.path() / "data" / "RemoteConfig.json";
    // Uses queue, server and local, so it must stay declared after them: members are initialised
    // in the order of their declaration.
    RemoteConfigStandIn service{server, local, [this](std::function<void()> f) { queue.push_back(std::move(f)); }};
    std::vector<RemoteConfigServiceOrigin> completions;

    void SetUp() override {
        service.AddFetchCompleted([this](const RemoteConfigResponse& r) { completions.push_back(r.origin); });
    }
    void RunQueue() {
        // Takes the callbacks out first, so one that posts another adds to the emptied queue for
        // the next run and does not disturb this loop.
        auto pending = std::move(queue);
        queue.clear();
        for (auto& f : pending) f();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

}  // namespace

TEST_F(RemoteConfigStandInTest, FetchCompletesLaterWithServerValuesAndLocalOverrides) {
    // The local file also sets "name", and its "b" must win over the server's "a", while the other
    // keys come from the server.
    Write(server, R"({"showAds": true, "interval": 25, "name": "a", "big": 9000000000, "ratio": 0.5})");
    Write(local, R"({"name": "b"})");
    service.FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(service.GetBool("showAds", false));  // nothing until the fetch completes

    RunQueue();
    EXPECT_EQ(completions, std::vector{RemoteConfigServiceOrigin::Remote});
    EXPECT_TRUE(service.GetBool("showAds", false));
    EXPECT_EQ(service.GetInt("interval", 0), 25);
    EXPECT_EQ(service.GetString("name", ""), "b");
    EXPECT_EQ(service.GetLong("big", 0), 9000000000LL);
    EXPECT_EQ(service.GetFloat("ratio", 0), 0.5f);
    // Absent keys, other types and ints too wide give the default.
    EXPECT_EQ(service.GetInt("missing", 7), 7);
    EXPECT_EQ(service.GetBool("interval", true), true);
    // 9000000000 is above the int limit of 2147483647, so GetInt gives the default while GetLong
    // reads the value.
    EXPECT_EQ(service.GetInt("big", -1), -1);
    EXPECT_EQ(service.GetString("showAds", "x"), "x");
    ASSERT_EQ(service.fetchRequests().size(), 1u);
}

// Three fetches in turn: no source and nothing held gives Default, a server file gives Remote, and
// a vanished file gives Cached with the earlier values still readable.
TEST_F(RemoteConfigStandInTest, WithoutSourcesReportsDefaultThenCachedAndKeepsValues) {
    service.FetchConfigs({}, {});
    RunQueue();
    Write(server, R"({"showAds": true})");
    service.FetchConfigs({}, {});
    RunQueue();
    std::filesystem::remove(server);
    service.FetchConfigs({}, {});
    RunQueue();
    EXPECT_EQ(completions, (std::vector{RemoteConfigServiceOrigin::Default, RemoteConfigServiceOrigin::Remote,
                                        RemoteConfigServiceOrigin::Cached}));
    EXPECT_TRUE(service.GetBool("showAds", false));
}

// Broken JSON logs one error and then counts as no source, so the fetch still completes, with
// origin Default.
TEST_F(RemoteConfigStandInTest, UnreadableSourceIsLoggedAndTreatedAsAbsent) {
    Write(server, "{oops");
    LogCapture log;
    service.FetchConfigs({}, {});
    RunQueue();
    EXPECT_EQ(completions, std::vector{RemoteConfigServiceOrigin::Default});
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Remote config file \"" + server.string() +
                                       "\" is not a JSON object of key and value."});
}

TEST_F(RemoteConfigStandInTest, CompletionQueuedAfterTheServiceDiedDoesNothing) {
    std::vector<std::function<void()>> later;
    int calls = 0;
    {
        RemoteConfigStandIn shortLived(server, local, [&](std::function<void()> f) { later.push_back(std::move(f)); });
        shortLived.AddFetchCompleted([&](const RemoteConfigResponse&) { ++calls; });
        shortLived.FetchConfigs({}, {});
    }
    // The service is gone by now but its callback is still queued; running it must neither reach
    // the dead service nor call the listener.
    for (auto& f : later) f();
    EXPECT_EQ(calls, 0);
}

TEST(RemoteConfigStandInFrames, CompletesOnALaterFrameThroughTheEnginesDelayedCalls) {
    TestSupport::TempDir dir;
    DelayedCalls calls;
    RemoteConfigStandIn service(dir.path() / "none.json", dir.path() / "none2.json", PostOnLaterFrame(calls));
    int completions = 0;
    service.AddFetchCompleted([&](const RemoteConfigResponse&) { ++completions; });
    service.FetchConfigs({}, {});
    // The first Run after the request leaves the callback waiting and the second one delivers it,
    // so a completion never arrives in the frame that asked for it.
    calls.Run(Time::unscaledTimeAsDouble());  // the frame of the request
    EXPECT_EQ(completions, 0);
    calls.Run(Time::unscaledTimeAsDouble());  // the next frame
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(calls.pendingCount(), 0u);
}
