/*
 * Checks how money piles lay out bills, lose them to the player and save their sum. Money enters a
 * pile through Add or through Restore from the save store, and leaves by a bill's Pick signal,
 * which takes the bill off the pile and credits the player's money model. Add writes the sum at
 * once, while a pick only requests an arrange, and the write follows when the pile has closed up
 * or its scene goes. The fixture keeps raw pointers into the current world, which have to be
 * looked up again after a restart or reload.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/SaveStore.h"
#include "engine/time/Time.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyConsumer.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/money/MoneyStorage.h"
#include "idle_arcade/views/rooms/Room.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using OrvikCore::Game::SoftCurrencyView;

// The test level's station pile in the start room, saved under "MoneyPileMoneyStorage", and the
// two free piles of the closed room B, saved under "RoomB0MoneyStorage" (120 at start) and
// "RoomB1MoneyStorage" (7).
class MoneyPilesTest : public IdleArcadeTest::WorldFixture {
protected:
    static constexpr const char* kPileKey = "MoneyPileMoneyStorage";

    void SetUp() override {
        WorldFixture::SetUp();
        Wire();
    }
    // The pointers belong to the world just built, so this has to run after the base fixture has
    // made it. Gravity is off so that a player placed by position is not pulled away from it.
    void Wire() {
        money = world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
        pile = Pile("MoneyPile");
        world->player().rigidbody()->useGravity = false;
    }
    // Hides the base method of the same name to refresh the pointers: after the base call, money
    // and pile would still point into the world that was replaced. Reload needs the same.
    void Restart() {
        WorldFixture::Restart();
        Wire();
    }
    void Reload() {
        WorldFixture::Reload();
        Wire();
    }
    MoneyStorage* Pile(const std::string& name) const { return world->Find(name)->GetComponent<MoneyStorage>(); }
    int Money() const { return static_cast<int>(money->total()); }
    // -1 stands for a key without an entry, which tells a pile that has written nothing from one
    // that has written an empty sum of 0.
    int Saved(const std::string& key) const { return world->platform().saveStore->Load<int>(key, -1); }
    static std::vector<int> Capacities(const MoneyStorage& p) {
        std::vector<int> caps;
        for (const auto& bill : p.bills()) caps.push_back(bill->capacity);
        return caps;
    }
    // As a character's sensor touching the bill reports it.
    void Pick(SoftCurrencyView* bill) {
        auto* consumer = world->player().GetComponent<OrvikCore::Game::PlayerSoftCurrencyConsumer>();
        // Sent straight on the bill's hub, without moving the player or running a frame, so a test
        // can set the exact moment of a pick.
        bill->hub->Get<OrvikCore::Game::OCSgnl::SoftCurrencySignals::Pick>()->Dispatch(bill, consumer);
    }
    // The player is set down at the position while moving, gets two frames there, and then stops.
    void RunTo(const Eng::Vector3& position) {
        world->player().Moving(1);
        world->player().transform()->SetPosition(position);
        frames(2);
        world->player().Moving(0);
    }

    OrvikCore::Game::PlayerSoftCurrencyCollectModel* money = nullptr;
    MoneyStorage* pile = nullptr;
};

struct AddCase {
    int amount;
    bool animate;
    int capacityPerOne;
    std::vector<int> capacities;
    std::vector<float> scaleInStarts;  // animated: seconds after the call
};

TEST_F(MoneyPilesTest, AddLaysBillsOfTheCapacityTheLastCarryingTheRemainderAndSavesTheSumAtOnce) {
    // 10 at capacity 3 makes three full bills and one of 1. Before them lie 0, 3, 6 and 9 units,
    // hence the starts at 0, 0.3, 0.6 and 0.9 s. Zero and negative amounts lay nothing and leave
    // the sum alone, so the running total goes 10, 15, 21, 21, 21.
    const std::vector<AddCase> cases = {
        {10, true, 3, {3, 3, 3, 1}, {0.0f, 0.3f, 0.6f, 0.9f}},
        {5, false, -1, {1, 1, 1, 1, 1}, {}},  // the pile's default capacity is 1
        {6, false, 6, {6}, {}},
        {0, true, 3, {}, {}},
        {-4, false, 1, {}, {}},
    };
    int total = 0;
    for (const AddCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Add(" << c.amount << ", " << c.animate << ", " << c.capacityPerOne << ")");
        // The pile is not emptied between cases and new bills go behind the old ones, so the old
        // count marks where the bills of this call begin.
        const std::size_t before = pile->bills().size();
        pile->Add(c.amount, c.animate, c.capacityPerOne);
        total += std::max(0, c.amount);
        EXPECT_EQ(Saved(kPileKey), total) << "saved at once";
        EXPECT_EQ(pile->amount(), total);
        const std::vector<int> all = Capacities(*pile);
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), c.capacities);
        std::vector<SoftCurrencyView*> added;
        for (std::size_t i = before; i < pile->bills().size(); ++i) added.push_back(pile->bills()[i].Get());
        for (SoftCurrencyView* bill : added) {
            EXPECT_TRUE(bill->pickable);
            EXPECT_EQ(bill->transform()->parent(), pile->arrangeContainer()->transform());
            EXPECT_FLOAT_EQ(bill->transform()->localScale().x, c.animate ? 0.0f : 1.0f);
        }
        // Bills laid without animation are at full size already, and added.back() below needs at
        // least one bill.
        if (!c.animate || added.empty()) continue;
        // Each bill scales in 0.1 s per unit of money laid before it.
        std::vector<float> starts(added.size(), -1);
        // No frame has run since Add, so this is the time of the call. A start stays at -1 until
        // the first frame that sees the bill with a scale above 0; a bill that did not grow keeps
        // -1 and fails the comparison.
        const float t0 = Eng::Time::time();
        frames.Until(
            [&] {
                for (std::size_t i = 0; i < added.size(); ++i)
                    if (starts[i] < 0 && added[i]->transform()->localScale().x > 0) starts[i] = Eng::Time::time() - t0;
                return added.back()->transform()->localScale().x >= 1.0f;
            },
            200);
        for (std::size_t i = 0; i < added.size(); ++i) EXPECT_NEAR(starts[i], c.scaleInStarts[i], 0.021f) << "bill " << i;
    }
}

struct RestoreCase {
    int saved;
    std::vector<int> capacities;
};

// Gives count bills of one capacity, followed by the tail: Bills(33, 3, {2}) is 33 threes and a
// two, 101 in all.
std::vector<int> Bills(int count, int capacity, std::vector<int> tail = {}) {
    std::vector<int> v(static_cast<std::size_t>(count), capacity);
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
}

TEST_F(MoneyPilesTest, ARestartLaysTheSavedSumOutInAtMostFiftyBills) {
    // The capacity per bill is the sum divided by 50, rounded up. 120 gives 3 and so 40 bills; 101
    // also gives 3, with 33 full bills and 2 left over; 5000 gives 100 and exactly 50 bills. Sums
    // up to 50 stay at one unit per bill.
    const std::vector<RestoreCase> cases = {
        {0, {}},
        {7, Bills(7, 1)},
        {50, Bills(50, 1)},
        {120, Bills(40, 3)},
        {101, Bills(33, 3, {2})},
        {5000, Bills(50, 100)},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved);
        // Planted before the restart, because the pile takes its sum from the store when the new
        // world starts.
        world->platform().saveStore->Save(kPileKey, c.saved);
        Restart();
        EXPECT_EQ(Capacities(*pile), c.capacities);
        EXPECT_EQ(pile->amount(), c.saved);
        EXPECT_EQ(Saved(kPileKey), c.saved);
        pile->Restore();
        EXPECT_EQ(pile->amount(), c.saved) << "a pile restores once";
        // Without this wait, a write still pending when the next round restarts could replace the
        // sum planted for it.
        frames.Seconds(0.3);  // the pile has closed up and written its sum
    }
}

// The player walks onto the pile: every bill is picked by walking over it, the money moves from
// the pile to the player without a unit lost or made, and the pile saves once it has closed up.
TEST_F(MoneyPilesTest, WalkingOverThePileCollectsItsBillsAndMoneyIsConservedAtEveryStep) {
    pile->Add(12, false, 3);
    ASSERT_EQ(Capacities(*pile), Bills(4, 3));
    ASSERT_EQ(Money(), 0);
    int saves = 0;
    // Attached after Add, whose own write must not be counted. The four picks that follow have to
    // end in a single change.
    pile->capacitySaveProperty()->onChange.On([&](int) { ++saves; });
    RunTo(pile->transform()->position() + Eng::Vector3(0, 0, -0.5f));
    bool conserved = true;
    ASSERT_TRUE(frames.Until(
        [&] {
            // Evaluated on the way until the bills run out. Once false it stays false, so a sum
            // that is wrong for a single frame is still caught.
            conserved = conserved && pile->amount() + Money() == 12;
            return pile->bills().empty();
        },
        100));
    EXPECT_TRUE(conserved);
    EXPECT_EQ(Money(), 12);
    EXPECT_EQ(Saved(kPileKey), 12) << "not before the pile closes up";
    frames.Seconds(MoneyStorage::kArrangeCooldown + 0.05);
    EXPECT_EQ(Saved(kPileKey), 0);
    EXPECT_EQ(saves, 1);

    Restart();
    EXPECT_TRUE(pile->bills().empty());
    EXPECT_EQ(Money(), 12);
}

TEST_F(MoneyPilesTest, PicksInARowSaveOnceAQuarterSecondAfterTheLast) {
    pile->Add(5, false, 1);
    std::vector<float> saves;
    pile->capacitySaveProperty()->onChange.On([&](int) { saves.push_back(Eng::Time::time()); });
    // The picks fall at 0, 0.1 and 0.2 s, and each starts the wait anew: the one write is due at
    // about 0.45 s, not at 0.25 s as counted from the first. No frames run after the third pick,
    // so lastPick holds its exact time.
    for (int i = 0; i < 3; ++i) {
        Pick(pile->bills().back().Get());
        EXPECT_TRUE(pile->arrangeRequested());
        if (i < 2) frames.Seconds(0.1);
    }
    const float lastPick = Eng::Time::time();
    EXPECT_EQ(pile->amount(), 2) << "the pile forgets a picked bill at once";
    EXPECT_EQ(Saved(kPileKey), 5);
    frames.Seconds(0.5);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_NEAR(saves[0] - lastPick, MoneyStorage::kArrangeCooldown, 0.021f);
    EXPECT_EQ(Saved(kPileKey), 2);
    EXPECT_EQ(Money(), 3);
}

// The pick is credited at once and the pile writes its sum a quarter second later: ending in
// between writes it as the pile goes, so a restart neither loses the pick nor pays it again.
TEST_F(MoneyPilesTest, APickNotYetWrittenIsWrittenWhenTheSceneEndsOrTheProgramQuits) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "the program quits" : "the scene ends");
        pile->Add(9, false, 3);
        // In the first round this is 0 + 9, and after the pick 3 + 6. Taking the rest leaves the
        // player with 9, so the second round starts from 9 + 9 = 18 and ends as 12 + 6.
        const int before = Money() + pile->amount();
        Pick(pile->bills().back().Get());
        // One frame is far short of the quarter second, so the write is still pending when the
        // world goes.
        frames(1);
        ASSERT_TRUE(pile->arrangeRequested());
        if (quit) Restart();
        else Reload();
        EXPECT_EQ(Money() + pile->amount(), before);
        EXPECT_EQ(Capacities(*pile), Bills(6, 1)) << "laid out anew from the sum";
        EXPECT_EQ(Saved(kPileKey), 6);
        // Empty again for the next round.
        while (!pile->bills().empty()) Pick(pile->bills().back().Get());
        // Gives the pile time to write its sum of 0, so the next round starts with no arrange
        // pending.
        frames.Seconds(0.3);
    }
}

TEST_F(MoneyPilesTest, BillsOfOtherPilesAndPicksWhileThePileIsInactiveLeaveThePileAlone) {
    pile->Add(4, false, 2);
    // Lets an arrange left over from Add run out, since the checks below expect none to be
    // requested.
    frames.Seconds(0.3);
    // This bill comes from the pool and was not laid by the pile. Its pick is sent like that of a
    // pile's bill, so the pile has to tell from the bill itself that it is not concerned.
    SoftCurrencyView* stray = world->sceneContainer().Resolve<SoftCurrencyView::Pool>()->Spawn();
    stray->SetCapacity(1);
    Pick(stray);
    EXPECT_EQ(pile->amount(), 4);
    EXPECT_FALSE(pile->arrangeRequested());

    pile->sceneObject()->SetActive(false);
    Pick(pile->bills().back().Get());
    // Switched on again before the checks, to show that a pick missed while inactive is not made
    // up for afterwards.
    pile->sceneObject()->SetActive(true);
    EXPECT_EQ(pile->bills().size(), 2u);
    EXPECT_FALSE(pile->arrangeRequested());
}

// Room B's free piles are named after the room and their place in it, and fill one after another
// when it opens; a second restore, or a restart with the room open, does not add their money again.
TEST_F(MoneyPilesTest, AnOpeningRoomFillsItsFreePilesOneAfterAnotherOnce) {
    MoneyStorage* first = Pile("FreePile0");
    MoneyStorage* second = Pile("FreePile1");
    EXPECT_TRUE(first->bills().empty());
    EXPECT_EQ(Saved("RoomB0MoneyStorage"), -1) << "nothing is written before the room opens";

    Room& b = *world->room("RoomB");
    // The first pile is filled within this call, before a frame runs, while the second waits for
    // its turn 0.15 s later. 120 over at most 50 bills gives 40 threes.
    world->roomsOpening().SetRoomActive(*b.dataConfig());
    EXPECT_EQ(Capacities(*first), Bills(40, 3));
    EXPECT_TRUE(second->bills().empty());
    const double opened = Eng::Time::unscaledTimeAsDouble();
    ASSERT_TRUE(frames.Until([&] { return !second->bills().empty(); }, 50));
    EXPECT_NEAR(Eng::Time::unscaledTimeAsDouble() - opened, 0.15, 0.021);
    EXPECT_EQ(Capacities(*second), Bills(7, 1));
    EXPECT_EQ(Saved("RoomB0MoneyStorage"), 120);
    EXPECT_EQ(Saved("RoomB1MoneyStorage"), 7);

    first->Restore();
    EXPECT_EQ(first->amount(), 120) << "restored twice, the pile does not hold its money twice";

    Restart();
    ASSERT_TRUE(world->room("RoomB")->isActive());
    // Longer than the 0.15 s between the two piles, so both have had their turn. first and second
    // point into the world before the restart, hence the new lookups by name.
    frames.Seconds(0.5);
    EXPECT_EQ(Pile("FreePile0")->amount(), 120);
    EXPECT_EQ(Pile("FreePile1")->amount(), 7);
    EXPECT_EQ(Saved("RoomB0MoneyStorage"), 120);
}

}  // namespace
