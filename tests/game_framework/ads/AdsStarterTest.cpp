/*
 * Checks when AdsStarterViaRemoteConfigController starts the ads, which depends on the value of
 * the remote switch and on where that value came from. A scripted fetcher counts the requests and
 * completes them with the test's value and origin; the starter reacts to that signal, and a
 * counting hook bound as IAdsStarter shows how often it really started. While the switch is off, a
 * routine on the fixture's event provider fetches again as game time passes. Each starter lives in
 * its own container under the project's, which holds the fetcher and the hook.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/routines/RoutineHost.h"
#include "game_framework/ads/AdsStarterViaRemoteConfigController.h"
#include "tests/game_framework/ads/AdsTestSupport.h"

namespace {

using namespace AdsTest;
using Origin = RemoteConfigOrigin;

// A fetcher whose fetches complete when the test says, with the value it says.
class ScriptedFetcher : public IRemoteConfigFetcher {
public:
    int fetches = 0;
    bool showAds = false;
    RemoteConfigFetcherSignal& onFetchCompleted() override { return _completed; }
    void Fetch() override { ++fetches; }
    bool GetBool(const std::string&, bool) override { return showAds; }
    float GetFloat(const std::string&, float d) override { return d; }
    int GetInt(const std::string&, int d) override { return d; }
    std::int64_t GetLong(const std::string&, std::int64_t d) override { return d; }
    std::string GetString(const std::string&, const std::string& d) override { return d; }
    // The value is set before the signal goes out, so that a listener which reads it while
    // handling the signal gets the new one.
    void Complete(bool value, Origin origin) {
        showAds = value;
        _completed.Dispatch(origin);
    }

private:
    RemoteConfigFetcherSignal _completed;
};

class CountingStarter : public IAdsStarter {
public:
    int starts = 0;
    void Start() override { ++starts; }
};

class AdsStarterTest : public AdsFixture {
protected:
    AdsStarterTest() {
        project.Bind<IRemoteConfigFetcher>().FromInstance(static_cast<IRemoteConfigFetcher*>(&fetcher));
        project.Bind<IAdsStarter>().FromInstance(static_cast<IAdsStarter*>(&hook));
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<ShowAdsRC>(project);
    }
    // A starter in a container of its own under the project container.
    AdsStarterViaRemoteConfigController* MakeStarter() {
        containers.push_back(std::make_unique<Eng::Di::Container>(&project));
        Eng::Di::Container& c = *containers.back();
        // NonLazy makes ResolveRoots create the starter right away, which is also when it sends
        // its first fetch.
        c.Bind<AdsStarterController>().To<AdsStarterViaRemoteConfigController>().AsSingle().NonLazy();
        c.ResolveRoots();
        return dynamic_cast<AdsStarterViaRemoteConfigController*>(c.Resolve<AdsStarterController>());
    }

    ScriptedFetcher fetcher;
    CountingStarter hook;
    // Declared last and so destroyed first: the starters go before the fetcher and the hook they
    // use, and before the base's project container, which is the parent of theirs.
    std::vector<std::unique_ptr<Eng::Di::Container>> containers;
};

TEST_F(AdsStarterTest, ARemoteTrueStartsAtOnceAndATrueFromElsewhereOnTheFourthUpdate) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, Origin>> updates;
        int startsAfter;  // updates until the start; 0: never
    };
    // A true that is not remote is counted, whether cached or default: three leave the ads off, as
    // in the second case, and the fourth starts them. One remote true needs no count.
    const std::vector<Case> cases = {
        {"cached four times",
         {{true, Origin::Cached}, {true, Origin::Cached}, {true, Origin::Cached}, {true, Origin::Cached}},
         4},
        {"default three times", {{true, Origin::Default}, {true, Origin::Default}, {true, Origin::Cached}}, 0},
        {"remote at once", {{true, Origin::Remote}}, 1},
        {"false, then remote", {{false, Origin::Default}, {true, Origin::Remote}}, 2},
        {"cached, then remote", {{true, Origin::Cached}, {true, Origin::Remote}}, 2},
        {"remote false", {{false, Origin::Remote}, {false, Origin::Remote}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hook.starts = 0;
        AdsStarterViaRemoteConfigController* starter = MakeStarter();
        Eng::LogCapture log;
        std::vector<std::string> expected;
        int startedAt = 0;
        for (std::size_t i = 0; i < c.updates.size(); ++i) {
            fetcher.Complete(c.updates[i].first, c.updates[i].second);
            if (starter->isStarted && !startedAt) {
                startedAt = static_cast<int>(i + 1);
                expected.push_back("Ads started!");
            }
            // On the starting update the value line comes after "Ads started!", so it is added
            // second here.
            expected.push_back(std::string("AdStarterController. showAdsRC: ") + (c.updates[i].first ? "True" : "False"));
        }
        EXPECT_EQ(startedAt, c.startsAfter);
        EXPECT_EQ(hook.starts, c.startsAfter ? 1 : 0);
        // Once started it no longer listens: no line for the updates after its start.
        if (startedAt) expected.resize(static_cast<std::size_t>(startedAt) + 1);
        // A start on update 4 gives five lines: four values and the start itself.
        EXPECT_EQ(log.Messages(Eng::LogType::Log), expected);
        // Destroys the old starter, so that one which never started does not go on into the next
        // case beside the new one.
        containers.clear();
    }
}

TEST_F(AdsStarterTest, WhileTheSwitchIsOffItAsksAgainEveryTenSecondsTenTimesAtMost) {
    AdsStarterViaRemoteConfigController* remote = MakeStarter();
    EXPECT_EQ(fetcher.fetches, 1) << "asks at construction";
    fetcher.Complete(false, Origin::Remote);
    EXPECT_EQ(eep->runningRoutineCount(), 1);
    Play(9.75);
    EXPECT_EQ(fetcher.fetches, 1);
    Play(0.25);
    EXPECT_EQ(fetcher.fetches, 2);
    fetcher.Complete(false, Origin::Remote);  // a later false starts no second routine
    EXPECT_EQ(eep->runningRoutineCount(), 1);
    // 300 seconds would fit thirty fetches at ten-second steps, but the count ends at 11: one at
    // construction and ten retries.
    Play(300.0);
    EXPECT_EQ(fetcher.fetches, 11);
    EXPECT_EQ(remote->triesToGetTrue(), 10);
    EXPECT_EQ(eep->runningRoutineCount(), 0);
    fetcher.Complete(false, Origin::Remote);
    Play(30.0);
    EXPECT_EQ(fetcher.fetches, 11) << "never again in the application's life";
    EXPECT_FALSE(remote->isStarted);
}

TEST_F(AdsStarterTest, StartingStopsTheRefetchAndStopsListening) {
    AdsStarterViaRemoteConfigController* remote = MakeStarter();
    // A false of default origin sets the retries going as well, so the second fetch comes at 10
    // seconds.
    fetcher.Complete(false, Origin::Default);
    Play(10.0);
    EXPECT_EQ(fetcher.fetches, 2);
    Eng::LogCapture log;
    fetcher.Complete(true, Origin::Remote);
    EXPECT_TRUE(remote->isStarted);
    EXPECT_EQ(hook.starts, 1);
    EXPECT_EQ(eep->runningRoutineCount(), 0);
    // Three more retries would fit into these 30 seconds if the routine were still running.
    Play(30.0);
    EXPECT_EQ(fetcher.fetches, 2);
    fetcher.Complete(true, Origin::Remote);
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{"Ads started!", "AdStarterController. showAdsRC: True"}));
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty()) << "no second start";
}

}  // namespace
