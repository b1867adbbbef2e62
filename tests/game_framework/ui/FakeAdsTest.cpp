/*
 * Drives the fake ad screens made from the "ui/FakeRV" and "ui/FakeInterstitial" templates, first
 * on their own and then behind the simulated ad kit. The early tests make an ad through the
 * container, listen to its signals, press its buttons by invoking onClick and step time in frames
 * of 0.05 s. The last test binds DKFakeAdScreens and starts two runners: a runner's TryRun starts
 * the kit's ad, the bound object puts up a matching fake screen, and a press on that screen ends
 * the kit's ad. The result then goes back to whoever listens to the runner's model.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/di/Container.h"
#include "engine/math/Random.h"
#include "engine/services/Dravokit.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/ads/dravokit/DKInterstitialRunner.h"
#include "game_framework/ads/dravokit/DKRvRunner.h"
#include "game_framework/ui/ads/FakeAd.h"
#include "game_framework/ui/ads/FakeRV.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/game_framework/ads/AdsTestSupport.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikCore::Game;
using AdsTest::StartSimulatedKit;

// The game's own fake ad templates, made by a container that gives them a hub.
class FakeAdsTest : public ::testing::Test {
protected:
    // The hub is bound before a test calls Make, so the container has it ready for the objects it
    // builds from the templates.
    FakeAdsTest() {
        Eng::Assets::SetRoot(TestSupport::AssetsRoot());
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
    }
    ~FakeAdsTest() override { Eng::Assets::UnloadAll(); }

    template <class T>
    T* Make(const char* key) {
        // The copy is built by the container and not by a plain instantiate, so that its
        // dependencies are supplied. A missing instance gives null, which a test should assert on
        // before using the ad.
        Eng::SceneObject* instance = container.InstantiatePrefab(*Eng::Assets::LoadTemplate(key));
        return instance ? instance->GetComponent<T>() : nullptr;
    }
    static std::string Timer(FakeRV* ad) { return ad->timerText()->text; }

    // Members are destroyed in reverse order, so the container goes before the hub it refers to,
    // and the engine goes last.
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.05};
    OrvikSignals::SignalHub hub{"Project"};
    Eng::Di::Container container;
};

TEST_F(FakeAdsTest, AFakeVideoCountsDownFromThreeToSevenWholeSeconds) {
    std::set<std::string> starts;
    // The seeds are fixed, so the same 60 draws come up on each run. They must cover all five
    // starts, since the set is compared for equality: a missing 7 fails just as a stray 8 would.
    for (int seed = 1; seed <= 60; ++seed) {
        Eng::Random::InitState(seed);
        FakeRV* ad = Make<FakeRV>("ui/FakeRV");
        ASSERT_NE(ad, nullptr);
        EXPECT_FALSE(ad->sceneObject()->activeSelf()) << "made hidden";
        ad->Show();
        starts.insert(Timer(ad));
        Eng::Object::DestroyImmediate(ad->sceneObject());
    }
    EXPECT_EQ(starts, (std::set<std::string>{"03.00", "04.00", "05.00", "06.00", "07.00"}));
}

TEST_F(FakeAdsTest, AnEarlyCloseAsksFirstAndHoldsTheCount) {
    FakeRV* ad = Make<FakeRV>("ui/FakeRV");
    // The upper end is left out of the draw, so this range leaves 3 s as the one possible start.
    // The later check for "03.00" depends on it.
    ad->SetTimerRange(3, 4);
    int earned = 0, closed = 0;
    ad->onEarn.On([&](int amount) { earned += amount; });
    ad->onClose.On([&] { ++closed; });
    ad->Show();
    frames.Seconds(1.0);
    ad->closeButton()->onClick.Invoke();
    EXPECT_TRUE(ad->warnPanel()->activeSelf());
    const std::string held = Timer(ad);
    // Longer than the whole 3 s count: if the question did not hold the timer, the ad would time
    // out here and grant its reward.
    frames.Seconds(5.0);
    EXPECT_EQ(Timer(ad), held) << "held while asking";
    EXPECT_EQ(earned, 0);

    ad->noButton()->onClick.Invoke();  // keep watching
    EXPECT_FALSE(ad->warnPanel()->activeSelf());
    frames.Seconds(1.0);
    EXPECT_NE(Timer(ad), held);
    // About 2 of the 3 seconds have been watched by now, so this press is still early and brings
    // the question up again.
    ad->closeButton()->onClick.Invoke();
    ad->yesButton()->onClick.Invoke();  // close without the reward
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earned, 0);
    EXPECT_FALSE(ad->sceneObject()->activeSelf());

    // Shown again it counts anew; at the end it grants its amount and the close button closes.
    ad->Show();
    EXPECT_FALSE(ad->warnPanel()->activeSelf());
    EXPECT_EQ(Timer(ad), "03.00");
    // 3.1 s is just past the 3 s count. The reward comes at the time-out itself, before the close
    // button is pressed.
    frames.Seconds(3.1);
    EXPECT_TRUE(ad->timedOut());
    EXPECT_FALSE(ad->timerText()->sceneObject()->activeSelf());
    EXPECT_EQ(earned, 1);
    // After the time-out the button closes without asking, so closed goes from 1 to 2 with no
    // press on the yes button.
    ad->closeButton()->onClick.Invoke();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ad->warnPanel()->activeSelf());
}

TEST_F(FakeAdsTest, TheFakeInterstitialOpensAFifthOfASecondLaterAndClosesOnItsButton) {
    FakeAd* ad = Make<FakeInterstitial>("ui/FakeInterstitial");
    ASSERT_NE(ad, nullptr);
    int opened = 0, closed = 0;
    ad->onOpen.On([&] { ++opened; });
    ad->onClose.On([&] { ++closed; });
    ad->Show();
    EXPECT_TRUE(ad->sceneObject()->activeSelf());
    frames(1);
    EXPECT_EQ(opened, 0);
    // After one frame, 0.05 s, onOpen has not been raised; after three frames, 0.15 s, it has been
    // raised once.
    frames(2);
    EXPECT_EQ(opened, 1);
    ad->closeButton()->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ad->sceneObject()->activeSelf());
}

// The simulated kit's ads on screen: the fake video runs as long as the kit's, the reward is
// the kit's, and the player's close ends the kit's ad.
TEST_F(FakeAdsTest, TheKitsAdsShowAsFakeScreensUntilThePlayerClosesThem) {
    // The fake video granted 1 in the test above, so a result of 3 can come from the kit's
    // settings alone.
    StartSimulatedKit([](Eng::DravokitSettings& s) { s.rewardedVideo.rewardAmount = 3; });
    // NonLazy together with ResolveRoots creates the screens now, before the runners start and an
    // ad can be shown.
    container.BindInterfacesAndSelfTo<DKFakeAdScreens>().AsSingle().NonLazy();
    container.ResolveRoots();
    auto* screens = container.Resolve<DKFakeAdScreens>();
    DKRvRunner video;
    DKInterstitialRunner interstitial;
    video.Start();
    interstitial.Start();
    frames(4);

    struct Case {
        const char* name;
        bool closeEarly;
        bool earned;
    };
    for (const Case& c : {Case{"watched to the end", false, true}, Case{"closed early", true, false}}) {
        SCOPED_TRACE(c.name);
        // The second pass needs another video after the first was used up, so each pass waits
        // until the runner reports one.
        ASSERT_TRUE(frames.Until([&] { return video.IsAvailable(); }));
        RVResultModel* result = video.TryRun("rv");
        ASSERT_NE(result, nullptr);
        bool earnedAtClose = false;
        // The flag is copied inside the close handler, which proves that the reward is already
        // decided when listeners hear of the close.
        result->onClose.On([&] { earnedAtClose = result->isEarn; });
        frames(2);
        auto* screen = dynamic_cast<FakeRV*>(screens->screen());
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->sceneObject()->activeInHierarchy());
        const float left = std::stof(Timer(screen));  // a frame after the show
        EXPECT_TRUE(left > 2.9f && left <= 3.0f) << Timer(screen) << ": a little longer than the kit's video";
        if (c.closeEarly) {
            frames.Seconds(1.0);
            screen->closeButton()->onClick.Invoke();
            screen->yesButton()->onClick.Invoke();
        } else {
            // The screen had about 2.95 s left, so after 2.5 s it still counts some 0.45 s while
            // the kit's video is over. The next second takes it past its own end.
            frames.Seconds(2.5);
            EXPECT_FALSE(screen->timedOut());
            EXPECT_TRUE(Eng::Dravokit::showingAd()->ended) << "the kit's video has played";
            frames.Seconds(1.0);
            EXPECT_NE(Eng::Dravokit::showingAd(), nullptr) << "held open for the player";
            EXPECT_TRUE(screen->timedOut());
            screen->closeButton()->onClick.Invoke();
        }
        // No frame is stepped between the press and these checks: the kit's ad and the result are
        // settled within the click. The screen itself is gone one frame later.
        EXPECT_EQ(Eng::Dravokit::showingAd(), nullptr);
        EXPECT_EQ(earnedAtClose, c.earned);
        // An unearned result is expected to hold -1, which can't be mistaken for a reward of zero.
        EXPECT_EQ(result->earnAmount, c.earned ? 3 : -1);
        frames(1);
        EXPECT_EQ(screens->screen(), nullptr);
    }

    ASSERT_TRUE(frames.Until([&] { return interstitial.IsLoaded(); }));
    int closes = 0;
    interstitial.onClose.On([&] { ++closes; });
    ASSERT_NE(interstitial.TryRun("i"), nullptr);
    frames(2);
    FakeAd* screen = screens->screen();
    ASSERT_NE(dynamic_cast<FakeInterstitial*>(screen), nullptr);
    frames.Seconds(10.0);
    EXPECT_EQ(closes, 0) << "it waits for the player";
    screen->closeButton()->onClick.Invoke();
    EXPECT_EQ(closes, 1);
}

}  // namespace
