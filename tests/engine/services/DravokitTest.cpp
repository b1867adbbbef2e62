/*
 * Drives the simulated ad kit frame by frame and compares the events it raises, with their times,
 * against exact lists. A test hands settings to Configure, subscribes a Trace and calls
 * Initialize; after that kit time moves only when the engine is stepped by kFrame. The kit is
 * reached through static calls on Dravokit, so its state is shared and belongs to the Engine alive
 * at that moment. Rates of 0 or 1 make an outcome certain, and rates between them are checked by
 * bounds or by repeating a seed.
 */
#include "engine/services/Dravokit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/reactive/Observable.h"
#include "engine/time/Time.h"
#include "tests/support/TestSupport.h"

namespace {

using Eng::Dravokit;
using Eng::DravokitAdFormat;
using Eng::DravokitSettings;

// A binary fraction, so frame times add up exactly and the times in the traces are exact.
constexpr double kFrame = 0.125;

// Every event of the kit as one line, in the order raised, with the frame's real time.
class Trace {
public:
    // The handlers capture this, so a Trace has to stay at one address while it is subscribed; the
    // fixture therefore reaches it through a pointer and never moves the object.
    Trace() {
        Eng::DravokitEvents& e = Dravokit::Events();
        On(e.onInitialized, "initialized");
        On(e.banner.onLoaded, "banner.loaded");
        On(e.banner.onLoadFailed, "banner.loadFailed");
        On(e.banner.onClicked, "banner.clicked");
        On(e.banner.onLeftApplication, "banner.leftApplication");
        On(e.interstitial.onReady, "interstitial.ready");
        On(e.interstitial.onLoadFailed, "interstitial.loadFailed");
        On(e.interstitial.onShowSucceeded, "interstitial.showSucceeded");
        On(e.interstitial.onShowFailed, "interstitial.showFailed");
        On(e.interstitial.onClicked, "interstitial.clicked");
        On(e.interstitial.onClosed, "interstitial.closed");
        On(e.rewardedVideo.onClicked, "rv.clicked");
        On(e.rewardedVideo.onClosed, "rv.closed");
        On(e.rewardedVideo.onStarted, "rv.started");
        On(e.rewardedVideo.onEnded, "rv.ended");
        On(e.rewardedVideo.onShowFailed, "rv.showFailed");
        // The flag picks one of two names, so a change to false reads as its own event. The text
        // that comes with it is left out of the line.
        _subscriptions.Add(e.rewardedVideo.onAvailabilityChanged.Add(
            [this](bool available, const std::string&) { Line(available ? "rv.available" : "rv.unavailable"); }));
        // With the reward set in Quick the line reads "rv.rewarded:Coins 50".
        _subscriptions.Add(e.rewardedVideo.onRewarded.Add([this](const Eng::DravokitReward& reward) {
            Line("rv.rewarded:" + reward.name + " " + std::to_string(reward.amount));
        }));
        // These two events are raised for both ad formats. Tracing them beside the format's own
        // events pins their relative order, such as screen.end before interstitial.closed.
        _subscriptions.Add(e.onAdShowing.Add([this](const Eng::DravokitShowingAd& ad) { Line("screen.show:" + ad.placement); }));
        _subscriptions.Add(e.onAdEnded.Add([this](const Eng::DravokitShowingAd& ad) { Line("screen.end:" + ad.placement); }));
    }

    std::vector<std::string> lines;
    // The lines without their times.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // Cuts after the first space only, so "4.250 rv.rewarded:Coins 50" becomes
        // "rv.rewarded:Coins 50" and keeps its inner space.
        for (const std::string& line : lines) events.push_back(line.substr(line.find(' ') + 1));
        return events;
    }

private:
    void Line(const std::string& event) {
        char time[32];
        // Three decimals show a multiple of 0.125 in full, so 9 frames print as 1.125 with nothing
        // rounded away.
        std::snprintf(time, sizeof time, "%.3f", Eng::Time::unscaledTimeAsDouble());
        lines.push_back(std::string(time) + " " + event);
    }
    // The name is copied into the handler because the handler is called long after this function
    // has returned.
    void On(Eng::Event<>& event, std::string name) {
        _subscriptions.Add(event.Add([this, name] { Line(name); }));
    }
    // An empty text gives the bare name, as in "interstitial.closed"; any other follows a colon,
    // as in "interstitial.clicked:LevelWin".
    void On(Eng::Event<const std::string&>& event, std::string name) {
        _subscriptions.Add(event.Add([this, name](const std::string& text) { Line(text.empty() ? name : name + ":" + text); }));
    }
    // Declared after lines, so it is destroyed first, while the vector the handlers write to still
    // exists.
    Eng::CompositeSubscription _subscriptions;
};

// Quick loads and shows, every chance certain unless a test says otherwise.
DravokitSettings Quick() {
    // The durations are whole numbers of frames: 0.5 s is 4 frames, 1 s is 8 and 3 s is 24.
    // Changing one to a value between frames would move the times in the expected traces.
    DravokitSettings s;
    s.initializeSeconds = 0.0f;
    s.banner.loadSeconds = 0.5f;
    // Both pointers are cast to the shared base so that the braced list has a single element type.
    // The loop then writes straight into s.
    for (Eng::DravokitFullscreenSettings* f : {static_cast<Eng::DravokitFullscreenSettings*>(&s.interstitial),
                                               static_cast<Eng::DravokitFullscreenSettings*>(&s.rewardedVideo)}) {
        f->loadSeconds = 1.0f;
        f->retrySeconds = 2.0f;
        f->showSeconds = 3.0f;
    }
    s.rewardedVideo.rewardName = "Coins";
    s.rewardedVideo.rewardAmount = 50;
    return s;
}

class DravokitTest : public ::testing::Test {
protected:
    // The trace is subscribed between Configure and Initialize, so its listeners are in place
    // before the kit can report anything, including its own start.
    void Start(const DravokitSettings& settings) {
        Dravokit::Configure(settings);
        trace = std::make_unique<Trace>();
        Dravokit::Initialize();
    }
    // Rounds up to whole frames: 1.1 s takes 9 steps and lands on 1.125, and 0.1 s takes one. The
    // small margin keeps an exact multiple from gaining a frame, so 1.0 s is 8 steps.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Step(kFrame);
    }

    // The engine comes before the trace, so members are destroyed in the order trace, engine and
    // the trace goes while the kit is still there.
    Eng::Engine engine;
    std::unique_ptr<Trace> trace;
};

// Follows one interstitial through its whole cycle. Start and load end at 0.125 and 1.125, the
// show begins one frame after the call at 1.250, lasts 3 s to 4.250, and the next load takes 1 s
// to 5.250.
TEST_F(DravokitTest, InterstitialLoadsShowsForItsTimeClosesAndLoadsTheNext) {
    DravokitSettings settings = Quick();
    settings.rewardedVideo.fillRate = 0.0f;  // keep the trace to the interstitial
    settings.rewardedVideo.retrySeconds = 100.0f;
    Start(settings);
    EXPECT_FALSE(Dravokit::IsInterstitialReady());
    Seconds(1.1);
    ASSERT_TRUE(Dravokit::IsInterstitialReady());

    // The call takes the loaded ad at once, so readiness drops immediately, while the events wait
    // for the next frame.
    Dravokit::ShowInterstitial("LevelWin");
    EXPECT_FALSE(Dravokit::IsInterstitialReady());
    EXPECT_EQ(trace->Events().back(), "interstitial.ready");  // nothing inside the call
    Seconds(0.1);
    ASSERT_NE(Dravokit::showingAd(), nullptr);
    EXPECT_EQ(Dravokit::showingAd()->format, DravokitAdFormat::Interstitial);
    // No step lies between the start of the show and this click, so both carry the time 1.250.
    Dravokit::ClickAd();
    Seconds(4.1);

    EXPECT_EQ(trace->lines,
              (std::vector<std::string>{"0.125 initialized", "1.125 interstitial.ready",
                                        "1.250 interstitial.showSucceeded:LevelWin", "1.250 screen.show:LevelWin",
                                        "1.250 interstitial.clicked:LevelWin", "4.250 screen.end:LevelWin",
                                        "4.250 interstitial.closed", "5.250 interstitial.ready"}));
}

// Configure alone does not start the kit. Each of the three requests is answered with a failure
// event that names the reason, in the order of the calls, and a full second of frames changes
// nothing.
TEST_F(DravokitTest, NothingLoadsOrShowsBeforeInitialisation) {
    Dravokit::Configure(Quick());
    Trace seen;
    Dravokit::ShowInterstitial("a");
    Dravokit::ShowRewardedVideo("b");
    Dravokit::LoadBanner(Eng::DravokitBannerSize::Smart, Eng::DravokitBannerPosition::Bottom, {0, 0, 0, 0});
    Seconds(1.0);
    EXPECT_FALSE(Dravokit::IsInitialized());
    EXPECT_FALSE(Dravokit::IsInterstitialReady());
    EXPECT_FALSE(Dravokit::IsRewardedVideoAvailable());
    EXPECT_EQ(seen.Events(), (std::vector<std::string>{"interstitial.showFailed:The kit is not initialised",
                                                       "rv.showFailed:The kit is not initialised",
                                                       "banner.loadFailed:The kit is not initialised"}));
}

TEST_F(DravokitTest, InitialisesOnceAfterItsDelay) {
    DravokitSettings settings = Quick();
    // 0.3 s falls between frames: after two frames, at 0.25, the kit is still waiting, and the
    // third frame at 0.375 completes the start.
    settings.initializeSeconds = 0.3f;
    Start(settings);
    // A second call does not shorten the running delay either: with a delay of zero taking effect,
    // the check at 0.25 would find the kit initialised.
    Dravokit::Initialize(0.0);  // already started: no effect
    Seconds(0.25);
    EXPECT_FALSE(Dravokit::IsInitialized());
    Seconds(0.1);
    EXPECT_TRUE(Dravokit::IsInitialized());
    Seconds(1.0);
    EXPECT_EQ(std::count(trace->lines.begin(), trace->lines.end(), "0.375 initialized"), 1);
}

// A fill rate and the inclusive bounds for how many of the 200 banners may load.
struct FillCase {
    float fillRate;
    int minimumLoaded;
    int maximumLoaded;
};

class DravokitFillTest : public DravokitTest, public ::testing::WithParamInterface<FillCase> {};

// Two hundred banner loads at a fill rate.
TEST_P(DravokitFillTest, BannerLoadsSucceedAtTheFillRate) {
    DravokitSettings settings = Quick();
    settings.banner.fillRate = GetParam().fillRate;
    // A load time of zero lets each request finish in the single step that follows it, before the
    // next one is made.
    settings.banner.loadSeconds = 0.0f;
    Start(settings);
    Seconds(0.1);
    for (int i = 0; i < 200; ++i) {
        Dravokit::LoadBanner(Eng::DravokitBannerSize::Smart, Eng::DravokitBannerPosition::Bottom, {});
        engine.Step(kFrame);
    }
    const auto events = trace->Events();
    const auto loaded = std::count(events.begin(), events.end(), "banner.loaded");
    const auto failed = std::count(events.begin(), events.end(), "banner.loadFailed:No fill");
    // Each request has to end in exactly one of the two events; a lost or doubled answer would
    // break the sum.
    EXPECT_EQ(loaded + failed, 200);
    EXPECT_GE(loaded, GetParam().minimumLoaded);
    EXPECT_LE(loaded, GetParam().maximumLoaded);
}

// Rates 0 and 1 leave no room for chance, so their bounds are exact. At 0.25 the mean is 50 with a
// standard deviation of about 6, so 30 to 70 allows a little over three deviations on each side.
INSTANTIATE_TEST_SUITE_P(Rates, DravokitFillTest,
                         ::testing::Values(FillCase{0.0f, 0, 0}, FillCase{0.25f, 30, 70}, FillCase{1.0f, 200, 200}));

TEST_F(DravokitTest, WithoutFillNoAdIsEverAvailableAndTheLoadsRetry) {
    DravokitSettings settings = Quick();
    settings.interstitial.fillRate = 0.0f;
    settings.rewardedVideo.fillRate = 0.0f;
    Start(settings);
    // Availability is polled on every frame, since an ad that was ready only briefly would be
    // missed by one check at the end.
    bool everAvailable = false;
    for (int i = 0; i < 64; ++i) {  // 8 s
        engine.Step(kFrame);
        everAvailable = everAvailable || Dravokit::IsInterstitialReady() || Dravokit::IsRewardedVideoAvailable();
    }
    EXPECT_FALSE(everAvailable);
    // A load takes 1 s and the next starts 2 s after a failure.
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"0.125 initialized", "1.125 interstitial.loadFailed:No fill",
                                                      "4.125 interstitial.loadFailed:No fill",
                                                      "7.125 interstitial.loadFailed:No fill"}));
}

// Both formats are loaded at 1.125. The video is asked for first and wins; the interstitial is
// refused in the same frame but keeps its ad for later.
TEST_F(DravokitTest, RefusedShowsFailOnALaterFrameAndKeepTheLoadedAd) {
    Start(Quick());
    Seconds(1.1);
    Dravokit::ShowRewardedVideo("Revive");
    Dravokit::ShowInterstitial("LevelWin");  // another ad is on its way
    Seconds(0.1);
    const auto events = trace->Events();
    // Only the last four lines are compared, so the order in which the two ads became ready does
    // not matter here.
    EXPECT_EQ(std::vector<std::string>(events.end() - 4, events.end()),
              (std::vector<std::string>{"rv.unavailable", "rv.started:Revive", "screen.show:Revive",
                                        "interstitial.showFailed:Another ad is showing"}));
    EXPECT_FALSE(Dravokit::IsInterstitialReady());  // not while a video plays
    // Closing takes effect inside the call: the interstitial counts as ready again without another
    // step.
    Dravokit::CloseAd();
    EXPECT_TRUE(Dravokit::IsInterstitialReady());  // the refusal spent nothing

    // The replacement video needs 1 s to load and only one frame passes, so this show is refused
    // for want of an ad.
    Dravokit::ShowRewardedVideo("Revive");  // closed a moment ago: the next one is still loading
    Seconds(0.1);
    EXPECT_EQ(trace->Events().back(), "rv.showFailed:No ad is ready to show");
}

// A failed show differs from a refused one: the ad is used up. The next load begins at the
// failure, at 1.250, and is done 1 s later at 2.250, without the 2 s retry wait that follows a
// failed load.
TEST_F(DravokitTest, AShowThatFailsSpendsTheAdAndTheKitLoadsAnother) {
    DravokitSettings settings = Quick();
    settings.rewardedVideo.showFailRate = 1.0f;
    Start(settings);
    Seconds(1.1);
    // Remembers where the trace stands, so the comparison covers only what the show and the
    // following load add.
    const std::size_t before = trace->lines.size();
    Dravokit::ShowRewardedVideo("Upgrade");
    EXPECT_FALSE(Dravokit::IsRewardedVideoAvailable());
    Seconds(1.1);
    EXPECT_EQ(std::vector<std::string>(trace->lines.begin() + static_cast<long>(before), trace->lines.end()),
              (std::vector<std::string>{"1.250 rv.unavailable", "1.250 rv.showFailed:The ad failed to show",
                                        "2.250 rv.available"}));
    EXPECT_EQ(Dravokit::showingAd(), nullptr);
}

// One way for a rewarded video to end. The name becomes the test's suffix, so it may hold only
// characters GoogleTest allows there, and events lists what must follow the first four lines of
// the trace.
struct RewardCase {
    const char* name;
    float rewardRate;
    bool hold;
    double closeAfter;  // seconds after the start; 0: the kit closes it
    std::vector<std::string> events;
};

class DravokitRewardTest : public DravokitTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(DravokitRewardTest, TheRewardComesBeforeTheCloseOnlyForAVideoWatchedToItsEnd) {
    const RewardCase& c = GetParam();
    DravokitSettings settings = Quick();
    settings.rewardedVideo.rewardRate = c.rewardRate;
    settings.interstitial.fillRate = 0.0f;  // keep the trace to the video
    settings.interstitial.retrySeconds = 100.0f;
    Start(settings);
    Seconds(1.1);
    Dravokit::ShowRewardedVideo("Revive");
    Seconds(0.1);
    // The single step above has started the video at 1.250, so holding and closing act on an ad
    // that is already on screen.
    if (c.hold) Dravokit::HoldAdOpen();
    if (c.closeAfter > 0) {
        Seconds(c.closeAfter);
        Dravokit::CloseAd();
    }
    // Exactly enough for a video left alone: from 1.250 it plays 3 s and its successor loads for 1
    // s, which puts rv.available on the last frame, at 5.250.
    Seconds(4.0);
    std::vector<std::string> events = trace->Events();
    events.erase(events.begin(), events.begin() + 4);  // initialised, interstitial failed, available, unavailable
    EXPECT_EQ(events, c.events);
}

// The video lasts 3 s. Closing after 1 s drops both rv.ended and the reward, even at a reward rate
// of 1. Held open and closed after 3.5 s, it still ends and rewards at 3 s, and only the closing
// events wait for CloseAd. A reward rate of 0 removes just the reward line.
INSTANTIATE_TEST_SUITE_P(
    Cases, DravokitRewardTest,
    ::testing::Values(
        RewardCase{"Watched", 1.0f, false, 0.0,
                   {"rv.started:Revive", "screen.show:Revive", "rv.ended", "rv.rewarded:Coins 50",
                    "screen.end:Revive", "rv.closed:Revive", "rv.available"}},
        RewardCase{"NoReward", 0.0f, false, 0.0,
                   {"rv.started:Revive", "screen.show:Revive", "rv.ended", "screen.end:Revive", "rv.closed:Revive",
                    "rv.available"}},
        RewardCase{"ClosedEarly", 1.0f, false, 1.0,
                   {"rv.started:Revive", "screen.show:Revive", "screen.end:Revive", "rv.closed:Revive",
                    "rv.available"}},
        RewardCase{"HeldOpenPastItsEnd", 1.0f, true, 3.5,
                   {"rv.started:Revive", "screen.show:Revive", "rv.ended", "rv.rewarded:Coins 50",
                    "screen.end:Revive", "rv.closed:Revive", "rv.available"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes one banner through load, show, hide, tap and destroy. Both fullscreen formats get no fill
// and a long retry, which leaves a single interstitial failure in the trace.
TEST_F(DravokitTest, BannerLifecycle) {
    DravokitSettings settings = Quick();
    settings.interstitial.fillRate = settings.rewardedVideo.fillRate = 0.0f;
    settings.interstitial.retrySeconds = settings.rewardedVideo.retrySeconds = 100.0f;
    Start(settings);
    Seconds(0.1);
    using Eng::DravokitBannerPosition;
    using Eng::DravokitBannerSize;
    Dravokit::LoadBanner(DravokitBannerSize::Smart, DravokitBannerPosition::Bottom, {0, 0, 0, 0});
    Dravokit::ShowBanner();  // shown before it is loaded: it appears once it is
    EXPECT_TRUE(Dravokit::banner().loading);
    EXPECT_FALSE(Dravokit::banner().onScreen());
    // Four frames, exactly the banner's load time. The earlier ShowBanner is remembered, so the
    // banner is on screen without a second call.
    Seconds(0.5);
    EXPECT_TRUE(Dravokit::banner().onScreen());
    const Eng::Rect rect = Dravokit::banner().ScreenRect(1080, 1920);
    // The smart banner spans the full 1080 width with a height of 90. A bottom banner sits at y 0,
    // so y grows upwards.
    EXPECT_EQ(rect, Eng::Rect(0, 0, 1080, 90));

    Dravokit::HideBanner();
    EXPECT_FALSE(Dravokit::banner().onScreen());
    Dravokit::ClickBanner();  // a hidden banner cannot be tapped
    Dravokit::ShowBanner();
    // Of the two taps only this one counts, and it raises two events: banner.clicked and then
    // banner.leftApplication.
    Dravokit::ClickBanner();

    Dravokit::DestroyBanner();
    EXPECT_FALSE(Dravokit::banner().loaded);
    EXPECT_FALSE(Dravokit::banner().shown);
    Dravokit::LoadBanner(DravokitBannerSize::Banner, DravokitBannerPosition::Top, {});
    Dravokit::DestroyBanner();  // the pending load goes with it
    // Twice the load time, so a load that survived DestroyBanner would show up as a second
    // banner.loaded.
    Seconds(1.0);

    EXPECT_EQ(trace->Events(), (std::vector<std::string>{"initialized", "banner.loaded", "banner.clicked",
                                                         "banner.leftApplication", "interstitial.loadFailed:No fill"}));
    // The rectangle depends only on size and position, so a banner that was never loaded will do.
    // The 320 by 50 format is centred at (1080 - 320) / 2 = 380, and at the top its y is 1920 - 50
    // = 1870.
    Eng::DravokitBanner fixed;
    fixed.size = DravokitBannerSize::Banner;
    fixed.position = DravokitBannerPosition::Top;
    EXPECT_EQ(fixed.ScreenRect(1080, 1920), Eng::Rect(380, 1870, 320, 50));
}

// A scripted session: show whatever is available, every second, for a minute.
std::vector<std::string> ScriptedRun(int seed) {
    // Each run has an engine of its own, so it begins with a fresh kit and nothing carries over
    // from the previous run.
    Eng::Engine engine;
    DravokitSettings settings = Quick();
    settings.seed = seed;
    settings.banner.fillRate = 0.5f;
    settings.interstitial.fillRate = 0.5f;
    settings.interstitial.showFailRate = 0.3f;
    settings.rewardedVideo.fillRate = 0.5f;
    settings.rewardedVideo.rewardRate = 0.5f;
    Dravokit::Configure(settings);
    Trace trace;
    Dravokit::Initialize();
    for (int frame = 0; frame < 480; ++frame) {
        // Eight frames of 0.125 s make one second, so the script acts 60 times in its 480 frames.
        if (frame % 8 == 0) {
            // The video goes first; an interstitial is shown only in a second when no video is
            // available.
            if (Dravokit::IsRewardedVideoAvailable()) Dravokit::ShowRewardedVideo("rv");
            else if (Dravokit::IsInterstitialReady()) Dravokit::ShowInterstitial("i");
            // A pending load is left to finish. Otherwise the old banner is destroyed before the
            // next is requested, which gives the 0.5 fill rate a new draw.
            if (!Dravokit::banner().loading) {
                Dravokit::DestroyBanner();
                Dravokit::LoadBanner(Eng::DravokitBannerSize::Smart, Eng::DravokitBannerPosition::Bottom, {});
            }
        }
        engine.Step(kFrame);
    }
    return trace.lines;
}

// Whole lines are compared, so the times must repeat as well as the order. The run with seed 8
// shows that the seed really steers the outcomes: if it were ignored, all three runs would be
// equal.
TEST(DravokitSeedTest, ASeededRunRepeatsExactly) {
    const std::vector<std::string> first = ScriptedRun(7);
    EXPECT_EQ(ScriptedRun(7), first);
    EXPECT_NE(ScriptedRun(8), first);
    // The run met every kind of outcome, so the comparison means something.
    for (const char* outcome : {"banner.loadFailed", "interstitial.loadFailed", "interstitial.showFailed",
                                "interstitial.closed", "rv.rewarded", "rv.closed"}) {
        // Searches within the line, because the time stands before the event name and a reason or
        // placement may follow it.
        EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                                [&](const std::string& line) { return line.find(outcome) != std::string::npos; }))
            << outcome;
    }
}

// Configures, starts and listens to the kit of one engine, lets that engine die, and checks that
// the next one sees none of it: not the start, not seed 42, not the listeners.
TEST(DravokitEngineTest, EveryNewEngineStartsWithAFreshKit) {
    // Declared outside the block so that the subscription outlives the engine it was made under.
    Eng::Subscription old;
    {
        Eng::Engine engine;
        DravokitSettings settings = Quick();
        settings.seed = 42;
        Dravokit::Configure(settings);
        Dravokit::Initialize();
        old = Dravokit::Events().onInitialized.Add([] {});
        Dravokit::AddInitializedListener([] {});
        engine.Step(kFrame);
        ASSERT_TRUE(Dravokit::IsInitialized());
    }
    Eng::Engine engine;
    EXPECT_FALSE(Dravokit::IsInitialized());
    EXPECT_EQ(Dravokit::settings().seed, DravokitSettings{}.seed);
    EXPECT_EQ(Dravokit::Events().onInitialized.listenerCount(), 0);
    old.Dispose();  // its kit is gone: nothing to do
}

TEST(DravokitSettingsTest, ComeFromTheAssetWithTheCodeDefaultsForWhatItLeavesOut) {
    TestSupport::TempDir root;
    std::filesystem::create_directories(root.path() / "resources" / "Settings");
    // Gives only some fields, including one field each of two nested objects, so that the checks
    // can tell a merge with the defaults from a replacement of the whole object.
    std::ofstream(root.path() / "resources" / "Settings" / "DravokitSettings.json")
        << R"({"mobile": true, "seed": 9, "interstitial": {"fillRate": 0.5}, "rewardedVideo": {"rewardAmount": 25}})";
    Eng::Assets::SetRoot(root.path());
    const DravokitSettings set = DravokitSettings::FromResources();
    std::filesystem::remove(root.path() / "resources" / "Settings" / "DravokitSettings.json");
    Eng::Assets::SetRoot(root.path());
    const DravokitSettings absent = DravokitSettings::FromResources();

    EXPECT_TRUE(set.mobile);
    EXPECT_EQ(set.seed, 9);
    EXPECT_EQ(set.interstitial.fillRate, 0.5f);
    // A sibling of a given field keeps its code default; naming interstitial in the asset does not
    // blank the rest of it.
    EXPECT_EQ(set.interstitial.loadSeconds, DravokitSettings{}.interstitial.loadSeconds);
    EXPECT_EQ(set.rewardedVideo.rewardAmount, 25);
    EXPECT_EQ(set.rewardedVideo.rewardName, "Reward");
    // Without an asset the settings equal a default-constructed DravokitSettings.
    EXPECT_FALSE(absent.mobile);
    EXPECT_EQ(absent.seed, DravokitSettings{}.seed);

    Eng::LogCapture log;
    EXPECT_FALSE(DravokitSettings::FromResources().mobile);  // the game's own asset: a desktop build
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
