/*
 * Runs gradual payments, in which money leaves the player's balance in whole steps with a pause
 * between them, and checks the steps, the signals and what a restart preserves. Some tests call
 * Run with a callback, an amount and a target; others pass the buyable or place the player on its
 * spot, which starts the payment by itself. Wire collects the collaborators from the scene
 * container and counts the hub's signals. The rule behind most checks is that balance and amount
 * paid add up to the starting money.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/SaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/settings/GraduallyPayingSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/TestBuyable.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;
using IdleArcadeTest::TestBuyable;

class GraduallyPayingTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Wire();
    }
    // Has to run again after a restart, since the pointers and subscriptions belong to the world
    // that ran before. The counters are not reset here, so they go on from their earlier values.
    void Wire() {
        money = world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
        paying = world->sceneContainer().Resolve<GraduallyPayingController>();
        auto* hub = world->sceneContainer().Resolve<OrvikSignals::SignalHub>();
        hub->Get<IASgnl::Misc::NoMoney>()->On([this] { ++noMoneySignals; });
        hub->Get<IASgnl::GraduallyPayingSignals::Run>()->On([this] { ++runSignals; });
        hub->Get<IASgnl::GraduallyPayingSignals::Stop>()->On([this] { ++stopSignals; });
        world->player().rigidbody()->useGravity = false;
        buyable = world->Find("BuyableA")->GetComponent<TestBuyable>();
    }
    // A point away from the player, so that it is not moved.
    Eng::Transform* Target() {
        if (!_target) _target = Eng::SceneObject::Create("Target")->transform();
        _target->SetPosition(Vector3(-3, 0, 7));
        return _target;
    }
    // The player walks onto the test level's buyable spot and stands there.
    void StandOnBuyable() {
        world->player().Moving(1);
        world->player().transform()->SetPosition(buyable->transform()->position());
        frames(2);
        world->player().Moving(0);
    }
    void Restart() {
        WorldFixture::Restart();
        Wire();
    }
    int Money() { return static_cast<int>(money->total()); }

    OrvikCore::Game::PlayerSoftCurrencyCollectModel* money = nullptr;
    GraduallyPayingController* paying = nullptr;
    TestBuyable* buyable = nullptr;
    int noMoneySignals = 0, runSignals = 0, stopSignals = 0;

private:
    Eng::Transform* _target = nullptr;
};

struct PaymentCase {
    int need;
    int money;
    std::vector<int> steps;
    bool runsDry;
};

std::vector<int> Repeat(int count, int value, std::vector<int> tail = {}) {
    std::vector<int> v(static_cast<std::size_t>(count), value);
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
}

// rate = max(timeout × need / maxDuration, minRate) = max(need / 20, 1), a step its ceiling, never
// more than the whole money nor than what is left; each step leaves money + paid as it was.
TEST_F(GraduallyPayingTest, EveryStepMovesAWholeAmountFromTheMoneyToThePayee) {
    // For a need of 101 the rate is 5.05, so sixteen steps of 6 make 96 and the last one is cut to
    // 5. With 60 money for 1000 the step of 50 is followed by the 10 that remain, and the payment
    // runs dry. A need of 7 gives 0.35, raised to the minimum of 1.
    const std::vector<PaymentCase> cases = {
        {100, 1000, Repeat(20, 5), false},
        {7, 1000, Repeat(7, 1), false},
        {100, 12, {5, 5, 2}, true},
        {101, 1000, Repeat(16, 6, {5}), false},
        {40, 1000, Repeat(20, 2), false},
        {10, 3, {1, 1, 1}, true},
        {1, 1000, {1}, false},
        {1000, 60, {50, 10}, true},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE("need " + std::to_string(c.need) + ", money " + std::to_string(c.money));
        // The balance is set here, not added to: the first case leaves 900, yet the second expects
        // to start from exactly 1000.
        money->earned(c.money);
        noMoneySignals = runSignals = stopSignals = 0;
        std::vector<int> steps;
        int paid = 0, alerts = 0;
        bool conserved = true;
        paying->Run(
            [&](int step) {
                steps.push_back(step);
                paid += step;
                // Evaluated inside the callback with the step already counted as paid, so the
                // money has to be taken before the callback is called; the other order fails here.
                conserved = conserved && Money() + paid == c.money;
            },
            c.need, Target(), [&] { ++alerts; });
        // The limit of 400 frames, 8 s at 50 frames a second, turns a payment that does not end
        // into a failure instead of a hang.
        ASSERT_TRUE(frames.Until([&] { return !paying->isRunning(); }, 400));
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(conserved);
        EXPECT_EQ(Money(), c.money - paid);
        EXPECT_EQ(alerts, c.runsDry ? 1 : 0);
        EXPECT_EQ(noMoneySignals, c.runsDry ? 1 : 0);
        EXPECT_EQ(runSignals, 1);
        EXPECT_EQ(stopSignals, 1);
    }
}

// The step for other settings: the rate grows with the pause and shrinks with the payment's time.
TEST_F(GraduallyPayingTest, TheStepFollowsTheSettingsAndNeverFallsBelowTheMinimumRate) {
    GraduallyPayingSettings& settings = GraduallyPayingSettings::def();
    // def() hands out a reference to shared settings, so this copy is needed to put them back for
    // the tests that follow.
    const GraduallyPayingSettings saved = settings;
    struct Case {
        float timeout;
        int minRate;
        float maxDuration;
        int need;
        int step;
    };
    // The ceiling shows at 19 and 21: 0.95 becomes 1 and 1.05 becomes 2. With a minimum rate of 3,
    // a need of 20 gives 1 and is raised to 3; 0.05 × 1000 / 3 = 16.67 becomes 17.
    for (const Case& c : std::vector<Case>{{0.1f, 1, 2, 100, 5},
                                           {0.2f, 1, 2, 100, 10},
                                           {0.1f, 1, 1, 100, 10},
                                           {0.1f, 3, 2, 20, 3},
                                           {0.1f, 1, 2, 19, 1},
                                           {0.1f, 1, 2, 21, 2},
                                           {0.05f, 1, 3, 1000, 17}}) {
        settings.timeout = c.timeout, settings.minRate = c.minRate, settings.maxDuration = c.maxDuration;
        EXPECT_EQ(GraduallyPayingController::StepOf(c.need), c.step)
            << c.timeout << " " << c.minRate << " " << c.maxDuration << " " << c.need;
    }
    settings = saved;
}

TEST_F(GraduallyPayingTest, WithoutMoneyNothingStartsAndThePlayerIsAlerted) {
    money->earned(0);
    int alerts = 0, pays = 0;
    paying->Run([&](int) { ++pays; }, 100, Target(), [&] { ++alerts; });
    // The refusal happens inside Run, before a frame passes, and the Run signal is not sent.
    EXPECT_FALSE(paying->isRunning());
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(noMoneySignals, 1);
    EXPECT_EQ(runSignals, 0);
    frames.Seconds(0.5);
    EXPECT_EQ(pays, 0);
}

// 20 steps a pause apart: the item is paid at the 20th, and the payment ends one pause later.
TEST_F(GraduallyPayingTest, AnItemOf100IsPaidIn20StepsAbout2SecondsAndBoughtAtTheLast) {
    money->earned(1000);
    std::vector<float> stepTimes;
    float payedAt = 0;
    buyable->onPayed.On([&] { payedAt = Eng::Time::time(); });
    int before = buyable->payed();
    paying->Run(buyable);
    while (paying->isRunning()) {
        frames(1);
        // The comma keeps both actions under the condition; if before were not updated, each later
        // frame would be recorded as a step.
        if (buyable->payed() != before) stepTimes.push_back(Eng::Time::time()), before = buyable->payed();
    }
    const float end = Eng::Time::time();
    ASSERT_EQ(stepTimes.size(), 20u);
    // A pause ends at the first frame after its 0.1 s: 0.12 s at the test's 50 frames a second.
    EXPECT_NEAR(stepTimes.back() - stepTimes.front(), 19 * 0.12f, 0.03f);
    // Equal times mean that onPayed fires in the same frame as the last step, not a pause later
    // when the payment ends.
    EXPECT_EQ(payedAt, stepTimes.back());
    EXPECT_NEAR(end - payedAt, 0.12f, 0.03f);
    EXPECT_EQ(buyable->leftToPay(), 0);
    EXPECT_EQ(Money(), 900);
}

TEST_F(GraduallyPayingTest, ASecondPaymentWhileOneRunsIsRefusedAndStoppingKeepsWhatWasPaid) {
    Eng::LogCapture log;
    money->earned(1000);
    std::vector<int> first, second;
    paying->Run([&](int s) { first.push_back(s); }, 100, Target());
    paying->Run([&](int s) { second.push_back(s); }, 100, Target());
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Already ran."});
    frames.Seconds(0.45);
    paying->Stop();  // the player stepped off
    const std::size_t paidSteps = first.size();
    // Pauses of 0.12 s fit three times into 0.45 s, so four steps are due when the first comes
    // without a pause.
    EXPECT_GE(paidSteps, 4u);
    frames.Seconds(1);
    EXPECT_EQ(first.size(), paidSteps);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(Money(), 1000 - 5 * static_cast<int>(paidSteps));
    EXPECT_EQ(stopSignals, 1);
}

TEST_F(GraduallyPayingTest, APlayerTooCloseToWhatItPaysForStepsBackToOneUnit) {
    money->earned(1000);
    Eng::Transform* target = Target();
    world->player().transform()->SetPosition(target->position() + Vector3(0.4f, 0, 0));
    paying->Run([](int) {}, 10, target);
    // Ten steps of 1 take about a second or more, so the payment is still running when the
    // distance is read.
    frames.Seconds(0.4);
    EXPECT_NEAR(Eng::Vector3::Distance(world->player().transform()->position(), target->position()), 1.0f, 1e-3f);
}

// With 12 money the spot takes 5, 5, 2, flashes and says NoMoney; the 12 paid are saved, and after
// a restart the spot shows the 88 left to pay.
TEST_F(GraduallyPayingTest, RunningOutOfMoneyOnASpotKeepsThePartialPaymentAcrossARestart) {
    money->earned(12);
    StandOnBuyable();
    // Both conditions are needed: isRunning is also false before a payment starts, so alone it
    // could end the wait at once.
    ASSERT_TRUE(frames.Until([&] { return buyable->payed() == 12 && !paying->isRunning(); }, 100));
    EXPECT_EQ(noMoneySignals, 1);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(buyable->buySpot()->GetComponentInChildren<Eng::Text>(true)->text, "$88");

    Restart();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(buyable->payed(), 12);
    EXPECT_EQ(buyable->leftToPay(), 88);
    EXPECT_EQ(buyable->buySpot()->GetComponentInChildren<Eng::Text>(true)->text, "$88");
}

// The program ends in the middle of a payment: what was taken and what was paid were saved in the
// same frames, so nothing is lost or made; paying the rest afterwards buys the item.
TEST_F(GraduallyPayingTest, AnInterruptedPaymentIsConservedAcrossARestartAndCanBeFinished) {
    money->earned(1000);
    StandOnBuyable();
    frames.Seconds(0.73);
    // These two guards make sure that the restart falls within a payment; otherwise the sum below
    // would hold trivially.
    ASSERT_TRUE(paying->isRunning());
    ASSERT_GT(buyable->payed(), 0);
    Restart();
    // Restart has looked buyable up again, so this is the amount loaded from the save.
    const int paid = buyable->payed();
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 100);
    EXPECT_EQ(Money() + paid, 1000);

    StandOnBuyable();
    ASSERT_TRUE(frames.Until([&] { return !paying->isRunning(); }, 300));
    EXPECT_EQ(buyable->state(), BuyableItemState::Bought);
    EXPECT_EQ(Money(), 900);
}

}  // namespace
