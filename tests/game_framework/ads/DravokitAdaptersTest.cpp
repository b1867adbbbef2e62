/*
 * Drives the Dravokit ad runners and analytics against the simulated kit and checks what callers
 * hear, and in what order. A runner test starts the kit, builds the runner by hand, starts it and
 * steps frames; opens, rewards, failures and closes arrive as those frames pass. TryRun hands back
 * the runner's result model, whose signals belong to one run, while the runner's own signals last
 * across runs. The last test resolves two mediators from a scene container and compares the events
 * they send to one shared sink.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/Dravokit.h"
#include "engine/services/GameAnalytics.h"
#include "game_framework/ads/dravokit/DKBannerRunner.h"
#include "game_framework/ads/dravokit/DKInterstitialRunner.h"
#include "game_framework/ads/dravokit/DKProjectMediator.h"
#include "game_framework/ads/dravokit/DKRvRunner.h"
#include "game_framework/ads/dravokit/DKSceneMediator.h"
#include "game_framework/analytics/ProgressionAnalyticsMediator.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/game_framework/ads/AdsTestSupport.h"

namespace {

using namespace AdsTest;
using OrvikCore::Tools::Extensions::ContainerExtensions;

class TestLevelFacade : public OCLevelFacade {};

class Stage : public ILevelStage {
public:
    explicit Stage(std::string id) : _id(std::move(id)) {}
    std::string id() const override { return _id; }

private:
    std::string _id;
};

// The adapters over the simulated kit, which is ready a frame after the start and plays each ad
// for `showSeconds` real seconds.
class DravokitAdaptersTest : public AdsFixture {
protected:
    // Hands `change` to the kit's start, then runs four frames of 0.05 s. With default settings an
    // interstitial and a rewarded video are loaded after those 0.2 s, which the tests rely on when
    // they call TryRun straight away.
    void Kit(const std::function<void(Eng::DravokitSettings&)>& change = {}) {
        StartSimulatedKit(change);
        frames.Run(0.05, 4);
    }
    DKProjectMediator mediator;
};

// With a fill rate of 0 no load succeeds, and at 0.5 s a load the failures fall at 0.5, 1.0 and
// 1.5 s. The fourth load then runs until about 2.0 s. Hide does not recall it: its failure is
// still reported, but the runner no longer answers with a new load.
TEST_F(DravokitAdaptersTest, ARequestedBannerReloadsAtOnceAfterEachFailedLoadUntilHidden) {
    Kit([](auto& s) {
        s.banner.fillRate = 0.0f;
        s.banner.loadSeconds = 0.5f;
    });
    DKBannerRunner banner;
    banner.Construct(&mediator);
    banner.Start();
    int failures = 0;
    banner.onLoadFail.On([&] { ++failures; });
    banner.Request();
    frames.Run(0.05, 31);  // 1.55 s: three loads
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(Eng::Dravokit::banner().loading) << "the fourth is on its way";
    banner.Hide();
    frames.Run(0.05, 20);
    EXPECT_EQ(failures, 4) << "the one on its way fails, and no other follows";
    EXPECT_FALSE(Eng::Dravokit::banner().loading);
}

// A run needs both a loaded ad and a started runner, and IsLoaded tells of the first alone. That
// is why TryRun gives null here although IsLoaded is true.
TEST_F(DravokitAdaptersTest, AnInterstitialRunsOnlyOnceTheAdsStartedAndItsResultFollowsTheShow) {
    Kit();
    DKInterstitialRunner runner;
    runner.Construct(&mediator);
    ASSERT_TRUE(runner.IsLoaded());
    EXPECT_EQ(runner.TryRun("early"), nullptr) << "before the ads start, no run";
    EXPECT_EQ(Eng::Dravokit::showingAd(), nullptr);

    runner.Start();
    std::vector<std::string> seen;
    runner.onOpen.On([&] { seen.push_back("runner open"); });
    InterstitialResultModel* result = runner.TryRun("level_win");
    ASSERT_EQ(result, runner.resultModel());
    result->onRun.On([&] { seen.push_back("run"); });  // after TryRun: its own run has passed
    result->onOpen.On([&] { seen.push_back("open"); });
    result->onClose.On([&] { seen.push_back("close"); });
    ASSERT_NE(Eng::Dravokit::showingAd(), nullptr);
    EXPECT_EQ(Eng::Dravokit::showingAd()->placement, "level_win");
    frames.Run(0.05, 2);  // the show comes through
    EXPECT_TRUE(seen.empty()) << "open 100 ms after the show";
    frames.Run(0.05, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "runner open"})) << "the result hears it first";
    frames.Run(0.05, 40);
    EXPECT_EQ(seen.back(), "close");

    // The next run drops the callers' subscriptions of the one before.
    frames.Run(0.05, 4);
    // The same model object serves again, so a caller that kept the pointer must subscribe anew.
    // The runner's own onOpen subscription is still there, which adds a second "runner open" but
    // no second "open" or "close".
    ASSERT_EQ(runner.TryRun("again"), result);
    frames.Run(0.05, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "runner open", "close", "runner open"}));
}

// The two kinds report a failed show differently: the interstitial through the runner's
// onLoadFail, the rewarded video through onFail of its result. No close follows the interstitial's
// failure, so waiting for onClose alone is not enough.
TEST_F(DravokitAdaptersTest, AFailedShowArrivesAsLoadFailAndAsFail) {
    Kit([](auto& s) {
        s.interstitial.showFailRate = 1.0f;
        s.rewardedVideo.showFailRate = 1.0f;
    });
    DKInterstitialRunner interstitialRunner;
    DKRvRunner rvRunner;
    interstitialRunner.Start();
    rvRunner.Start();
    int loadFails = 0, fails = 0, closes = 0;
    interstitialRunner.onLoadFail.On([&] { ++loadFails; });
    interstitialRunner.onClose.On([&] { ++closes; });
    RVResultModel* result = rvRunner.TryRun("rv");
    ASSERT_NE(result, nullptr);
    result->onFail.On([&] { ++fails; });
    ASSERT_NE(interstitialRunner.TryRun("i"), nullptr);
    frames.Run(0.05, 4);
    EXPECT_EQ(loadFails, 1);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(DravokitAdaptersTest, ARewardReachesTheResultBeforeItsCloseAndACloseWithoutOneLeavesItUnearned) {
    struct Case {
        const char* name;
        float rewardRate;
        bool closeEarly;  // the player closes before the end
        bool earned;
    };
    for (const Case& c : {Case{"watched to the end", 1.0f, false, true}, Case{"no reward this time", 0.0f, false, false},
                          Case{"closed early", 1.0f, true, false}}) {
        SCOPED_TRACE(c.name);
        Kit([&](auto& s) {
            s.rewardedVideo.rewardRate = c.rewardRate;
            s.rewardedVideo.rewardAmount = 7;
        });
        DKRvRunner runner;
        runner.Start();
        ASSERT_TRUE(runner.IsAvailable());
        RVResultModel* result = runner.TryRun("rv_level_win");
        ASSERT_NE(result, nullptr);
        bool earnedAtClose = false;
        int amountAtClose = 0;
        int opens = 0;
        result->onOpen.On([&] { ++opens; });
        // Copies the reward inside the close handler, because the rule is about order: isEarn and
        // earnAmount must be set by the time onClose is raised, not merely by the end of the run.
        result->onClose.On([&] {
            earnedAtClose = result->isEarn;
            amountAtClose = result->earnAmount;
        });
        Eng::LogCapture log;
        frames.Run(0.05, 2);
        EXPECT_EQ(opens, 1);
        if (c.closeEarly) Eng::Dravokit::CloseAd();
        frames.Run(0.05, 50);
        EXPECT_EQ(earnedAtClose, c.earned);
        EXPECT_EQ(amountAtClose, c.earned ? 7 : -1);
        EXPECT_EQ(
            log.Messages(Eng::LogType::Log),
            std::vector<std::string>{c.earned ? "RV closed. Earn: True. Amount: 7" : "RV closed. Earn: False. Amount: -1"});
    }
}

// A condition is asked only if the ones added before it held, so `asked` stays 0 while the first
// is false. The kit itself has a video at that point, so the refusal comes from the conditions.
TEST_F(DravokitAdaptersTest, AvailabilityAsksTheConditionsInOrderBeforeTheKit) {
    Kit();
    DKRvRunner runner;
    int asked = 0;
    bool first = false;
    const auto firstId = runner.AddConditionOfAvailability([&] { return first; });
    runner.AddConditionOfAvailability([&] {
        ++asked;
        return true;
    });
    ASSERT_TRUE(Eng::Dravokit::IsRewardedVideoAvailable());
    EXPECT_FALSE(runner.IsAvailable());
    EXPECT_EQ(asked, 0) << "stops at the first false";
    EXPECT_EQ(runner.TryRun("rv"), nullptr);
    first = true;
    EXPECT_TRUE(runner.IsAvailable());
    EXPECT_EQ(asked, 1);
    // `first` goes back to false before its condition is removed, so being available again shows
    // that the removed condition is no longer asked.
    first = false;
    runner.RemoveConditionOfAvailability(firstId);
    EXPECT_TRUE(runner.IsAvailable());
    EXPECT_EQ(runner.TryRun("rv"), nullptr) << "not started yet";

    std::vector<bool> changes;
    runner.Start();
    runner.onAvailabilityChange.On([&](bool available) { changes.push_back(available); });
    ASSERT_NE(runner.TryRun("rv"), nullptr);
    frames.Run(0.05, 60);
    EXPECT_EQ(changes, (std::vector<bool>{false, true})) << "gone while it plays, back once the next has loaded";
}

TEST_F(DravokitAdaptersTest, TheSceneMediatorReportsEachStageAndTheProgressionEachOutcome) {
    auto sink = std::make_shared<Eng::AnalyticsMemorySink>();
    Eng::Dravokit::SetAnalyticsSink(sink);
    Eng::GameAnalytics::SetSink(sink);
    Eng::GameAnalytics::Initialize();
    // The saved index counts from 0 and the progression from 1, so index 4 appears as level5.
    SaveLevelIndex(4);
    OrvikSignals::SignalHub sceneHub("Scene");
    Eng::SceneObject* levelObject = Eng::SceneObject::Create("Level");
    Level* level = levelObject->AddComponent<Level>();
    level->hub = &sceneHub;
    Eng::Di::Container scene(&project);
    scene.Bind<OrvikSignals::SignalHub>().FromInstance(&sceneHub);
    scene.Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(levelObject->AddComponent<TestLevelFacade>()));
    ContainerExtensions::BindDefault<DKSceneMediator>(scene);
    ContainerExtensions::BindDefault<ProgressionAnalyticsMediator>(scene);
    // Roots are resolved and the kernel initialized before the level is, so both mediators are
    // listening when its start is signalled.
    scene.ResolveRoots();
    scene.GetKernel().Initialize();

    Stage a("A"), b("B");
    level->SetStage(&a);
    level->Initialize();
    level->ReachedStage(&b);
    auto* analytics = scene.Resolve<DKSceneMediator>();
    analytics->TutorialStepStarted("move");
    analytics->TutorialStepCompleted("move");
    analytics->RvSuggested("rv_booster");
    level->Win();
    level->Fail();  // a finished level fails no more

    std::vector<std::string> events;
    // Flattens an event to its service, its name and whichever of the listed keys it has, in this
    // order of keys. A field outside the list would not show in the comparison.
    for (const nlohmann::json& e : sink->events) {
        std::string line = e["service"].get<std::string>() + " " + e["event"].get<std::string>();
        for (const char* key : {"stage", "step", "placement", "status", "progression"})
            if (e.contains(key)) line += std::string(" ") + key + "=" + e[key].get<std::string>();
        events.push_back(line);
    }
    EXPECT_EQ(events, (std::vector<std::string>{
                          "GameAnalytics sessionStart",
                          "GameAnalytics progression status=Start progression=level5",
                          "Dravokit levelStarted stage=A",
                          "Dravokit levelCompleted",
                          "Dravokit levelStarted stage=B",
                          "Dravokit tutorialStepStarted step=move",
                          "Dravokit tutorialStepCompleted",
                          "Dravokit rewardedAdSuggested placement=rv_booster",
                          "GameAnalytics progression status=Complete progression=level5",
                      }));
    // The level holds the address of the local `sceneHub`, so its object is destroyed while the
    // hub still exists.
    Eng::Object::DestroyImmediate(levelObject);
}

}  // namespace
