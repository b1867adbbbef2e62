#include "game_framework/remoteconfig/RemoteConfigValue.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace OrvikCore::Game;

namespace {

class RatioRC : public FloatValueRC {
public:
    float defaultValue() const override { return 0.5f; }
    std::string remoteKey() const override { return "ratio"; }
};

class GreetingRC : public StringValueRC {
public:
    std::string defaultValue() const override { return "hello"; }
    std::string remoteKey() const override { return "greeting"; }
};

class RemoteConfigValueTest : public ::testing::Test {
protected:
    RemoteConfigValueTest() {
        fetcher.Construct(&service);
        showAds.Construct(&fetcher);
        ratio.Construct(&fetcher);
        greeting.Construct(&fetcher);
        showAds.onUpdated.On([this] { ++showAdsUpdates; });
        ratio.onUpdated.On([this] { ++ratioUpdates; });
    }
    void WriteValues(const std::string& text) { std::ofstream(values) << text; }
    // Moves the queue aside before running it, so a callback that queues another one does not
    // disturb the loop, and the new one waits for the next RunFrame.
    void RunFrame() {
        auto pending = std::move(queue);
        queue.clear();
        for (auto& f : pending) f();
    }

    TestSupport::TempDir dir;
    std::filesystem::path values = dir.path() / "RemoteConfig.json";
    std::vector<std::function<void()>> queue;
    // The lambda pushes into queue, so queue is declared before the service and is destroyed after
    // it.
    Eng::RemoteConfigStandIn service{values, dir.path() / "none.json",
                                     [this](std::function<void()> f) { queue.push_back(std::move(f)); }};
    RemoteConfigFetcherEngineRC fetcher;
    ShowAdsRC showAds;
    RatioRC ratio;
    GreetingRC greeting;
    int showAdsUpdates = 0;
    int ratioUpdates = 0;
};

}  // namespace

TEST_F(RemoteConfigValueTest, ValuesHoldZeroAndDefaultOriginUntilTheFirstFetchCompletes) {
    WriteValues(R"({"showAds": true, "ratio": 0.75})");
    fetcher.Initialize();
    ASSERT_EQ(service.fetchRequests().size(), 1u);
    EXPECT_EQ(service.fetchRequests()[0].userAttributes, nlohmann::json::object());
    EXPECT_EQ(service.fetchRequests()[0].appAttributes, nlohmann::json::object());
    // The file already says true, but the completion still sits in the queue, so the value has not
    // changed.
    EXPECT_FALSE(showAds.value());
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Default);
    EXPECT_EQ(ratio.value(), 0.0f);  // the zero value, not the default

    RunFrame();
    EXPECT_TRUE(showAds.value());
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Remote);
    EXPECT_EQ(ratio.value(), 0.75f);
    EXPECT_EQ(greeting.value(), "hello");  // absent key: the default
    // The origin tells where the fetch got its answer, not whether this key was in it: greeting
    // uses its default and still reports Remote.
    EXPECT_EQ(greeting.origin(), RemoteConfigOrigin::Remote);
}

TEST_F(RemoteConfigValueTest, EveryCompletedFetchRefreshesEveryValueAndAnnouncesIt) {
    WriteValues(R"({"showAds": true})");
    showAds.Fetch();
    RunFrame();
    std::filesystem::remove(values);  // the next fetch gets the cached values
    ratio.Fetch();
    RunFrame();
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Cached);
    EXPECT_EQ(ratio.origin(), RemoteConfigOrigin::Cached);
    EXPECT_TRUE(showAds.value());
    // Neither fetch carried a ratio, so after a completed fetch its own default applies, not zero.
    EXPECT_EQ(ratio.value(), 0.5f);
    // Each value asked once, yet both count two updates, since a completion reaches both.
    EXPECT_EQ(showAdsUpdates, 2);
    EXPECT_EQ(ratioUpdates, 2);
}

TEST_F(RemoteConfigValueTest, ServiceOriginsMapOntoRemoteConfigOrigins) {
    struct Case {
        Eng::RemoteConfigServiceOrigin service;
        RemoteConfigOrigin expected;
    };
    // The last row casts 7, which equals none of the three origins above it, and expects the
    // fallback to Default.
    const Case cases[] = {{Eng::RemoteConfigServiceOrigin::Remote, RemoteConfigOrigin::Remote},
                          {Eng::RemoteConfigServiceOrigin::Cached, RemoteConfigOrigin::Cached},
                          {Eng::RemoteConfigServiceOrigin::Default, RemoteConfigOrigin::Default},
                          {static_cast<Eng::RemoteConfigServiceOrigin>(7), RemoteConfigOrigin::Default}};
    std::vector<RemoteConfigOrigin> seen;
    fetcher.onFetchCompleted().On([&](RemoteConfigOrigin origin) { seen.push_back(origin); });
    for (const Case& c : cases) {
        service.ForceOrigin(c.service);
        fetcher.Fetch();
        RunFrame();
        EXPECT_EQ(showAds.origin(), c.expected);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), RemoteConfigOrigin::Default);
}

TEST_F(RemoteConfigValueTest, ValueGoneBeforeTheCompletionIsNotCalled) {
    auto shortLived = std::make_unique<RatioRC>();
    shortLived->Construct(&fetcher);
    fetcher.Fetch();
    shortLived.reset();
    RunFrame();  // would call into the dead value if it had stayed subscribed
    // Counts the fixture's own ratio, which shows that the completion still reached the values
    // that were alive.
    EXPECT_EQ(ratioUpdates, 1);
}
