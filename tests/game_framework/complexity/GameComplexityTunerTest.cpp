/*
 * Checks how difficulty adapts to the player. A calculator listens to the level's win and fail
 * signals and moves a saved bias between 0 and 1, while an activator turns that bias into a user
 * rank and switches the rank-gated objects of the level. The two share nothing but the saved bias,
 * and both start working when the container injects them, so a test sets the bias, the scene
 * objects and the settings first. Signals act at once, so results are read straight after
 * dispatching.
 */
#include "game_framework/complexity/GameComplexityTunerActivateController.h"
#include "game_framework/complexity/GameComplexityTunerCalculateController.h"
#include "game_framework/complexity/IWatcherGameComplexityTuner.h"
#include "game_framework/complexity/SceneObjectActivatorByUserRankGCT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;
using OrvikCore::Tools::CompareOperation;
using TunerSettings = GameCoreSettings::GameComplexityTuner;

namespace {

struct Facade : OCLevelFacade {};

// Reports a fixed pair: points reached, then points possible. Watcher(3, 4) stands for a share of
// 0.75.
struct Watcher : IWatcherGameComplexityTuner {
    Watcher(float a, float p) : points(a, p) {}
    std::pair<float, float> GetPoints() override { return points; }
    std::pair<float, float> points;
};

// Keeps the entries in the given order, which matters because a rank is the first entry whose
// maximum reaches the bias.
TunerSettings Table(std::vector<std::pair<UserRank, float>> entries) {
    TunerSettings s;
    for (auto [rank, max] : entries) s.rankToBias.push_back({rank, max});
    return s;
}

// Five bands with inclusive upper ends. The last ends at 1, so every bias from 0 to 1 finds a
// rank.
TunerSettings FullTable() {
    return Table({{UserRank::Newbie, 0.2f},
                  {UserRank::Trainee, 0.4f},
                  {UserRank::Virtuoso, 0.6f},
                  {UserRank::Expert, 0.8f},
                  {UserRank::Hacker, 1.0f}});
}

class GameComplexityTunerTest : public SaveTest::StoreFixture {
protected:
    // The container receives plain pointers to the hub, the bias and the facade. The fixture and
    // its scene keep these alive for as long as a controller may use them.
    GameComplexityTunerTest() {
        container.Bind<OrvikSignals::SignalHub>().FromInstance(hub.get());
        container.Bind<GameComplexityTunerBiasSaveProperty>().FromInstance(&bias);
        level = Eng::SceneObject::Create("Level");
        container.Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(level->AddComponent<Facade>()));
    }
    // The assignment destroys the previous calculator before the new one is injected, so two
    // injected calculators never hear the same signal. A reference from an earlier call is invalid
    // afterwards.
    GameComplexityTunerCalculateController& Calculator(TunerSettings s = FullTable()) {
        calculator = std::make_unique<GameComplexityTunerCalculateController>(std::move(s));
        container.Inject(*calculator);
        return *calculator;
    }
    // The rank is decided during Inject, from the bias stored at that moment. Gated objects
    // created or a bias changed after this call need another Activate.
    GameComplexityTunerActivateController& Activate(TunerSettings s = FullTable()) {
        activator = std::make_unique<GameComplexityTunerActivateController>(std::move(s));
        container.Inject(*activator);
        return *activator;
    }
    void Win() { hub->Get<OCSgnl::LevelSignals::Win>()->Dispatch(nullptr); }
    void Fail() { hub->Get<OCSgnl::LevelSignals::Fail>()->Dispatch(nullptr); }
    // Reads through a new property over a new store, so it shows what was really saved and not the
    // value held in memory.
    float Saved() { return GameComplexityTunerBiasSaveProperty(NewStore()).value(); }
    // A null parent puts the object outside the level. Its rule is set after the component has
    // woken, so waking only hides the object and the decision is left to the activator.
    SceneObjectActivatorByUserRankGCT* Gated(Eng::Transform* parent, CompareOperation op, UserRank rank) {
        auto* a = Eng::SceneObject::Create("Gated", parent)->AddComponent<SceneObjectActivatorByUserRankGCT>();
        a->Set(op, rank);
        return a;
    }

    Eng::Engine engine;
    std::shared_ptr<OrvikSignals::SignalHub> hub = std::make_shared<OrvikSignals::SignalHub>("Scene");
    GameComplexityTunerBiasSaveProperty bias{store};
    Eng::Di::Container container;
    Eng::SceneObject* level = nullptr;
    // Declared last and so destroyed first, while the hub, the bias and the container they were
    // injected from still exist.
    std::unique_ptr<GameComplexityTunerCalculateController> calculator;
    std::unique_ptr<GameComplexityTunerActivateController> activator;
};

// A fail takes a quarter off and rounds before storing, so the next fail starts from the rounded
// number: 0.5625 becomes 0.562, then 0.562 * 0.75 = 0.4215 becomes 0.421, then 0.31575 becomes
// 0.316.
TEST_F(GameComplexityTunerTest, FailsLowerTheBiasByTheReductionRoundedToThreePlaces) {
    Calculator();
    Eng::LogCapture log;
    for (int i = 0; i < 4; ++i) Fail();
    EXPECT_FLOAT_EQ(Saved(), 0.316f);
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{"<b>[GCT Calculate]</b> Fail. Bias: <color=#FF3963>1 -> 0.75</color>",
                                        "<b>[GCT Calculate]</b> Fail. Bias: <color=#FF3963>0.75 -> 0.562</color>",
                                        "<b>[GCT Calculate]</b> Fail. Bias: <color=#FF3963>0.562 -> 0.421</color>",
                                        "<b>[GCT Calculate]</b> Fail. Bias: <color=#FF3963>0.421 -> 0.316</color>"}));
}

TEST_F(GameComplexityTunerTest, FailsFromHalfThenWithAnotherReduction) {
    bias.value(0.5f);
    TunerSettings s = FullTable();
    Calculator(s);
    Fail();
    EXPECT_FLOAT_EQ(Saved(), 0.375f);
    Fail();
    EXPECT_FLOAT_EQ(Saved(), 0.281f) << "0.28125, the midpoint, goes to the even neighbour";
    // With half taken off, 0.281 becomes 0.1405 and is stored as 0.14. If the first controller
    // were still listening, the same fail would lower the bias twice.
    s.levelFailReduction.SetRuntimeValue(0.5f);
    Calculator(s);  // the old controller goes, and stops listening
    Fail();
    EXPECT_FLOAT_EQ(Saved(), 0.14f);
}

// The share is all points reached over all points possible. Three of four is 0.75, and half way
// from 0.5 to that is 0.625.
TEST_F(GameComplexityTunerTest, AWinMovesHalfWayTowardTheWatchersShareWithEveryRegistrationCounted) {
    bias.value(0.5f);
    auto& c = Calculator();
    Watcher threeOfFour(3, 4);
    c.RegisterWatcher(&threeOfFour);
    Eng::LogCapture log;
    Win();
    EXPECT_FLOAT_EQ(Saved(), 0.625f);
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{
                  "<b>[GCT Calculate]</b> Win. Level Bias: <color=#61BBFF>0.75</color>; Bias: <color=#FFDC4C>0.5 -> 0.625</color>"}));

    Watcher none(0, 2);
    c.RegisterWatcher(&none);
    // The same watcher is not merged with its first registration. Counted once, the share would be
    // 3 of 6 and the bias would end at 0.562 instead of 0.5.
    c.RegisterWatcher(&none);  // now 3 of 8
    Win();
    EXPECT_FLOAT_EQ(Saved(), 0.5f);  // (0.375 + 0.625) / 2
}

// Covers no watcher at all and a watcher that offers no points. In both the possible points add up
// to zero, so there is no share to divide out and the win must change nothing.
TEST_F(GameComplexityTunerTest, AWinWithoutPointsLeavesTheBias) {
    bias.value(0.4f);
    auto& c = Calculator();
    Win();
    Watcher empty(0, 0);
    c.RegisterWatcher(&empty);
    Win();
    EXPECT_FLOAT_EQ(Saved(), 0.4f);
}

TEST_F(GameComplexityTunerTest, TheReadBiasIsClampedAndANotANumberReadsAsOne) {
    auto& c = Calculator();
    // Saving is off, so the odd values stay in memory and the calculator meets them unchanged.
    bias.allowToSave = false;
    const struct {
        float stored, read;
    } cases[] = {{1.7f, 1}, {-0.2f, 0}, {0.3f, 0.3f}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (auto [stored, read] : cases) {
        bias.value(stored);
        EXPECT_FLOAT_EQ(c.bias(), read) << stored;
    }
    bias.value(std::numeric_limits<float>::quiet_NaN());
    // The fail starts from the value as read, 1, and stores 1 * 0.75. Computing with the raw value
    // would give another NaN, and the bias could never recover.
    Fail();
    EXPECT_FLOAT_EQ(bias.value(), 0.75f) << "the stored value stays a number";
}

// A maximum belongs to its own rank: 0.2 is still Newbie, 0.21 passes on to Trainee. Any negative
// bias is caught by the first entry, but 1.5 is above all of them and throws, since this method
// does not clamp.
TEST_F(GameComplexityTunerTest, RanksComeFromTheFirstEntryThatReachesTheBias) {
    auto& a = Activate();
    const struct {
        float bias;
        UserRank rank;
    } cases[] = {{0, UserRank::Newbie},     {0.2f, UserRank::Newbie}, {0.21f, UserRank::Trainee},
                 {0.5f, UserRank::Virtuoso}, {1, UserRank::Hacker},    {-3, UserRank::Newbie}};
    for (auto [b, rank] : cases) EXPECT_EQ(a.GetUserRank(b), rank) << b;
    try {
        a.GetUserRank(1.5f);
        // Reached only when nothing was thrown; without it a missing exception would let the test
        // pass.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Smth wrong with rankToBias. Bias: 1.5");
    }
}

TEST_F(GameComplexityTunerTest, CompareOperations) {
    const int trainee = static_cast<int>(UserRank::Trainee);
    const struct {
        CompareOperation op;
        // Indexed by the user's rank, 0 to 5, with Trainee at 2. The user's rank is the left side
        // of the comparison: Less holds for 0 and 1.
        std::vector<bool> forRanks;  // None .. Hacker against Trainee
    } cases[] = {
        {CompareOperation::Less, {true, true, false, false, false, false}},
        {CompareOperation::LessEqual, {true, true, true, false, false, false}},
        {CompareOperation::Equal, {false, false, true, false, false, false}},
        {CompareOperation::Great, {false, false, false, true, true, true}},
        {CompareOperation::GreatEqual, {false, false, true, true, true, true}},
        {static_cast<CompareOperation>(9), {false, false, false, false, false, false}},
    };
    // The last case casts a number that names no operation; it must be false for every rank, so an
    // unknown operation keeps an object hidden.
    for (const auto& c : cases) {
        for (int u = 0; u <= 5; ++u)
            EXPECT_EQ(GameComplexityTunerActivateController::IsActive(c.op, u, trainee), c.forRanks[u]) << u;
    }
}

TEST_F(GameComplexityTunerTest, ActivationSwitchesTheRankGatedObjectsOfTheLevel) {
    bias.value(0.5f);
    auto* easy = Gated(level->transform(), CompareOperation::LessEqual, UserRank::Trainee);
    Eng::SceneObject* hidden = Eng::SceneObject::Create("Group", level->transform());
    auto* hard = Gated(hidden->transform(), CompareOperation::GreatEqual, UserRank::Virtuoso);
    hidden->SetActive(false);
    // Every rank satisfies this rule, so the object can stay hidden only because it lies outside
    // the level.
    auto* elsewhere = Gated(nullptr, CompareOperation::GreatEqual, UserRank::None);
    EXPECT_FALSE(easy->sceneObject()->activeSelf()) << "hidden at wake";

    Eng::LogCapture log;
    // A bias of 0.5 is above 0.4 and within 0.6, so the rank is Virtuoso, 3. At most Trainee then
    // fails, and at least Virtuoso holds.
    EXPECT_EQ(Activate().rank(), UserRank::Virtuoso);
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{
                  "<b>[GCT LevelAdjust]</b> User Rank: <color=#FFC61A>Virtuoso(3)</color>; Bias: <color=#61BBFF>0.5</color>"}));
    EXPECT_FALSE(easy->sceneObject()->activeSelf());
    // Looks at the object's own switch: its parent is still inactive, so it is not visible yet.
    EXPECT_TRUE(hard->sceneObject()->activeSelf()) << "under an inactive object too";
    EXPECT_FALSE(elsewhere->sceneObject()->activeSelf()) << "not part of the level";
}

// The activator reaches the component while its object still sleeps. Waking normally hides a gated
// object, and here it must not undo the decision already taken.
TEST_F(GameComplexityTunerTest, AnActivatorDecidedBeforeItWakesKeepsTheDecision) {
    Eng::SceneObject* dormant = Eng::SceneObject::CreateDormant("Gated", level->transform());
    auto* gated = dormant->AddComponent<SceneObjectActivatorByUserRankGCT>();
    gated->Set(CompareOperation::GreatEqual, UserRank::Newbie);
    Activate();  // a fresh save: bias 1, Hacker
    dormant->Wake();
    EXPECT_TRUE(dormant->activeSelf());
}

TEST_F(GameComplexityTunerTest, ABiasTheTableCannotRankIsClampedAndReportedInsteadOfFailingTheScene) {
    // Ends at 0.8, so a bias of 1, valid in itself, lies beyond the table and is lowered to 0.8,
    // which ranks as Expert.
    const TunerSettings shortTable = Table({{UserRank::Newbie, 0.3f}, {UserRank::Expert, 0.8f}});
    struct Case {
        float stored;
        UserRank rank;
        std::string error;
    };
    const Case cases[] = {
        {1, UserRank::Expert, "<b>[GCT LevelAdjust]</b> Bias 1 is above every maxBias of rankToBias; 0.8 is used."},
        {std::numeric_limits<float>::quiet_NaN(), UserRank::Expert,
         "<b>[GCT LevelAdjust]</b> The saved bias is not a number; 1 is used."},
    };
    bias.allowToSave = false;
    for (const Case& c : cases) {
        bias.value(c.stored);
        // Created inside the loop, so each case sees its own messages only.
        Eng::LogCapture log;
        EXPECT_EQ(Activate(shortTable).rank(), c.rank);
        ASSERT_FALSE(log.Messages(Eng::LogType::Error).empty());
        // Only the first message is compared: the NaN is read as 1, which this table cannot rank
        // either, so it may be followed by the report of the first case.
        EXPECT_EQ(log.Messages(Eng::LogType::Error).front(), c.error);
    }
    bias.value(0.5f);
    Eng::LogCapture log;
    // Without entries there is no maximum to clamp to, so the rank falls back to None with a
    // single error.
    EXPECT_EQ(Activate(TunerSettings{}).rank(), UserRank::None);
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              (std::vector<std::string>{"<b>[GCT LevelAdjust]</b> rankToBias is empty; every user counts as None."}));
}

}  // namespace
