/*
 * Plays two assembly mini games, one worked by holding a finger down and one by tapping a target,
 * and checks how input turns into stored products. The tests share the fixture's world: a product
 * count is preset where needed, Enter opens a view, Hold or TapOn feeds input, frames advances the
 * clock and Leave ends the play. Hold leaves the finger down, so work goes on through later frames
 * until Release. The last test takes the long way instead, from walking up to the item to a
 * restart.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/idle_arcade/minigames/MiniGameFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::MiniGameFixture;

// The helpers keep no pointers of their own and ask the fixture on each call, so they can be used
// on both sides of a restart.
class MiniGameVariantsTest : public MiniGameFixture {
protected:
    int billets() const { return products().GetAmount("Billet"); }
    int coffees() const { return products().GetAmount("Coffee"); }
    float elapsed() const { return hold().assembleSequence().Elapsed(true); }
    Eng::Vector3 target() const { return tapView().target()->position(); }
};

// Held time at the rate: 1 rising by 0.25 a second, capped at 2 after 4 s.
TEST_F(MiniGameVariantsTest, HoldingSpeedsTheAssemblyUpToTwiceAndItsManualTweensWithIt) {
    struct Case {
        double hold;
        float acceleration;
        float assembled;
    };
    // Held for t seconds up to 4, the work done is t + 0.125 * t * t: 2 s give 2 + 0.5 = 2.5. For
    // 6 s, the first 4 s give 4 + 2 = 6 and the other 2 s at double rate give 4, so 10.
    for (const Case c : {Case{2, 1.5f, 2.5f}, Case{6, 2, 10}}) {
        SCOPED_TRACE(c.hold);
        // 30 s is longer than the 10 s of work in the longer case, so no cycle completes and the
        // slider reads as a plain fraction, 2.5 / 30 in the first case.
        holdView().cycleDuration(30);
        Enter(holdView());
        float other = 0;
        // Any manually updated tween moves at the same rate.
        Eng::Tween tween = Eng::Tweens::Float(0, 100, 100, [&](float v) { other = v; });
        // Linear from 0 to 100 over 100 s, so its value equals the seconds it was advanced by and
        // compares directly with the assembly.
        tween.SetEase(Eng::Ease::Linear).SetUpdate(Eng::UpdateType::Manual);
        frames.Seconds(1);
        EXPECT_EQ(elapsed(), 0) << "nothing moves before the finger is down";
        Hold(c.hold);
        EXPECT_NEAR(hold().acceleration(), c.acceleration, 0.01f);
        EXPECT_NEAR(elapsed(), c.assembled, 0.03f);
        EXPECT_NEAR(other, c.assembled, 0.03f);
        EXPECT_NEAR(slider().value(), c.assembled / 30, 0.002f);

        Release();
        const float stopped = elapsed();
        frames.Seconds(1);
        EXPECT_EQ(elapsed(), stopped) << "released: the work stands still";
        EXPECT_EQ(hold().acceleration(), 1);
        // One short step from rest: 1 + 0.25 * 0.02 = 1.005. Had the earlier hold's time been
        // kept, this would read 1.5 or more.
        Hold(0.02);
        EXPECT_NEAR(hold().acceleration(), 1.005f, 1e-4f) << "a new hold starts at normal speed";
        Release();
        Leave();
        // The tween's setter writes to a local of this round, so it has to end before the round
        // does.
        tween.Kill();
        EXPECT_FALSE(hold().assembleSequence().IsActive()) << "a stop drops the assembly";
    }
}

TEST_F(MiniGameVariantsTest, EachAssemblyMakesOneProductAndTheLastShowsTheMaxLabel) {
    products().SetAmount("Billet", 7);
    Enter(holdView());
    // 2.05 s held does about 2.05 + 0.53 = 2.58 s of work, two whole cycles of 1 s, taking 7 to 9.
    // The next second finishes the third cycle and reaches the limit of 10.
    Hold(2.05);
    EXPECT_EQ(billets(), 9);
    EXPECT_EQ(hold().made(), 2);
    EXPECT_FALSE(holdView().txtMax()->activeSelf());
    frames.Seconds(1);
    EXPECT_EQ(billets(), 10);
    EXPECT_TRUE(holdView().txtMax()->activeSelf());
    frames.Seconds(0.7);
    EXPECT_NEAR(holdView().txtMax()->transform()->localScale().x, 1, 1e-3f) << "grown in";
    EXPECT_FALSE(hold().assembleSequence().IsActive()) << "no further cycle at the limit";
    frames.Seconds(2);
    EXPECT_EQ(billets(), 10);
    Release();
    Leave();
}

// At the limit the mini game still plays (the exit button shows) but has no work for the finger.
TEST_F(MiniGameVariantsTest, AtTheLimitTheHoldVariantPlaysWithoutSliderAndIgnoresTheFinger) {
    products().SetAmount("Billet", 10);
    Enter(holdView());
    EXPECT_TRUE(exitButton().sceneObject()->activeSelf());
    EXPECT_FALSE(slider().sceneObject()->activeSelf());
    EXPECT_TRUE(holdView().txtMax()->activeSelf());
    Hold(1);
    EXPECT_FALSE(hold().isDown());
    EXPECT_EQ(hold().acceleration(), 1);
    EXPECT_EQ(billets(), 10);
    Release();
    Leave();
}

TEST_F(MiniGameVariantsTest, TheTapVariantCountsOneProductPerTapOnItsTargetAfterReEntering) {
    Eng::LogCapture log;
    TapOn(target());
    EXPECT_EQ(coffees(), 0) << "not playing";
    // Each visit adds two, so the counts run 1, 2, then 3, 4, then 5, 6, below the limit of 10. A
    // tap handler left over from an earlier visit would show as a tap counted twice.
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        Enter(tapView());
        TapOn(target());
        EXPECT_EQ(coffees(), visit * 2 + 1) << "one tap, one product";
        TapOn(target() + Eng::Vector3(2.5f, 0, 0));
        TapOn(target());
        EXPECT_EQ(coffees(), visit * 2 + 2);
        Leave();
        TapOn(target());
        EXPECT_EQ(coffees(), visit * 2 + 2) << "gone with the play";
    }
    EXPECT_EQ(tap().taps(), 6);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

TEST_F(MiniGameVariantsTest, TheTapVariantStopsCountingAtTheLimit) {
    products().SetAmount("Coffee", 9);
    Enter(tapView());
    TapOn(target());
    // The first tap filled the last free place, 9 to 10; this one is dropped before it is counted,
    // so taps() stays at 1.
    TapOn(target());
    EXPECT_EQ(coffees(), 10);
    EXPECT_EQ(tap().taps(), 1);
    EXPECT_TRUE(tapView().txtMax()->activeSelf());
    Leave();
}

// Interact by standing there, blend in, hold, release, exit, back to play; what was made is kept,
// also across a restart of the program.
TEST_F(MiniGameVariantsTest, EndToEndStandHoldReleaseExitAndTheProductsAreKept) {
    Eng::LogCapture log;
    std::vector<std::string> states;
    Get<OrvikSignals::SignalHub>().Get<OrvikCore::Game::OCSgnl::StateMachineSignals::Switch>()->On(
        [&](OrvikCore::Game::State* s) { states.push_back(s->id()); });
    MainCharacterView& player = world->player();
    // Two frames of movement bring the player in beside the item; it then has to stand still for
    // the fill to run.
    player.Moving(1);
    player.transform()->SetPosition(holdView().transform()->position() + Eng::Vector3(0, 0, -1.4f));
    frames(2);
    player.Moving(0);
    ASSERT_TRUE(frames.Until([&] { return run().active() != nullptr; }, 60)) << "the item is used after its 0.5 s fill";
    EXPECT_EQ(states, std::vector<std::string>{"MiniGame"});
    frames.Seconds(kBlend + 0.05);
    ASSERT_TRUE(holdView().playing());

    Hold(2);
    Release();
    // The half cycle open at the release gives no product, so 2.5 s of work make 2.
    const int made = hold().made();
    EXPECT_EQ(made, 2) << "2.5 s of work at a 1 s cycle";
    const float stopped = elapsed();
    frames.Seconds(1);
    EXPECT_EQ(elapsed(), stopped);

    Exit();
    frames.Seconds(kBlend + 0.1);
    EXPECT_EQ(states, (std::vector<std::string>{"MiniGame", "Play"}));
    EXPECT_EQ(run().active(), nullptr);
    EXPECT_EQ(playerScale(), 1);
    EXPECT_EQ(billets(), made);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());

    Restart();
    EXPECT_EQ(products().GetAmount("Billet"), made);
}

}  // namespace
