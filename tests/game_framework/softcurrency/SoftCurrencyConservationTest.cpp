/*
 * Plays out a small money economy under physics and checks that no unit appears or disappears.
 * Scattered and hand-placed pieces add to spawned, the Pick signal adds to picked, each till lists
 * its credits, and the player's credits are worked out from the balance and what was spent. The
 * player is moved and the world stepped until no piece is left to pick, within 4000 frames, and
 * then the sums must agree. The random generator is seeded before anything is drawn, so the
 * amounts and positions drawn do not vary with an arbitrary seed.
 */
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"
#include "game_framework/softcurrency/SoftCurrencyMagnetUser.h"
#include "game_framework/softcurrency/SoftCurrencyScatterController.h"
#include "tests/game_framework/softcurrency/SoftCurrencyTestSupport.h"

using namespace OrvikCore::Game;
using Eng::Vector3;
using MoneyTest::TillConsumer;

namespace {

// Several hundred pieces of mixed values thrown around consumers of every kind (pop-up, carrier,
// carriers that fill up or are full from the start, none, two that overlap) and magnets; the
// player walks the floor with a magnet of its own and some money is spent on the way. However the
// pieces roll, every unit of money credited is a unit of a piece picked, and every piece is
// picked once.
class SoftCurrencyConservationTest : public MoneyTest::MoneyFixture {
protected:
    // Settings and stored balance are put in place here, ahead of the Run call that opens the
    // test.
    SoftCurrencyConservationTest() {
        SoftCurrencySettings& money = Settings().softCurrency;
        money.enableMagnet = true;
        money.scatter.enable = true;
        money.scatter.maxCount = 8;
        money.scatter.radius = 1.5f;
        money.scatter.force = {2, 4, 2};
        money.scatter.forceAbsY = true;
        money.scatter.torque = 2;
        // The player's starting balance, which the final sum takes off again.
        store->Save<double>("SoftCurrencyAmount", 100);
    }
    void Magnet(Eng::Transform* on, float radius, float force) {
        Eng::SceneObject* magnet = Make("magnets/M", R"({"objects": [{"name": "Magnet", "components": [
            {"type": "SoftCurrencyMagnetUser", "fields": {"radius": )" +
                                                         std::to_string(radius) + R"(, "force": )" + std::to_string(force) +
                                                         R"(, "queryTriggerInteraction": 2}}]}]})");
        // As a child the magnet moves with its consumer, so the player's own magnet sweeps the
        // floor along with it.
        magnet->transform()->SetParent(on, false);
    }
};

TEST_F(SoftCurrencyConservationTest, MoneyCreditedIsTheValueOfThePiecesPickedToTheUnit) {
    Eng::Random::InitState(20240611);
    Run();
    Make("world/Floor", R"({"objects": [{"name": "Floor", "transform": {"position": [0, -0.5, 0]},
        "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, 60]}}]}]})");

    // Later lines pick tills by index, so the order of creation matters: 0 to 2 are the registers,
    // 3 to 5 the safes, 6 SmallSafe, 7 FullSafe, 8 Jar and 9 FullJar.
    std::vector<TillConsumer*> tills;
    auto till = [&](const std::string& name, PickUpType type, const Vector3& at, int maxAmount, float size) {
        tills.push_back(Consumer<TillConsumer>(name, type, at, maxAmount, 0, size));
        return tills.back();
    };
    for (int i = 0; i < 3; ++i) till("Register" + std::to_string(i), PickUpType::PopUp, {-8.0f + 8 * i, 0.5f, 8}, -1, 2);
    for (int i = 0; i < 3; ++i) till("Safe" + std::to_string(i), PickUpType::Carrier, {-8.0f + 8 * i, 0.5f, -8}, -1, 2);
    // The limit counts pieces, not money: this safe fills up after 3 pieces, while a limit of 0
    // makes a carrier full from the start.
    till("SmallSafe", PickUpType::Carrier, {8, 0.5f, 0}, 3, 2);
    till("FullSafe", PickUpType::Carrier, {-8, 0.5f, 0}, 0, 2);
    // Two consumers side by side that overlap: a piece between them touches both in one step.
    till("Jar", PickUpType::None, {0, 0.5f, 0}, -1, 2);
    till("FullJar", PickUpType::Carrier, {1.5f, 0.5f, 0}, 0, 2);
    Magnet(tills[0]->transform(), 3, 2);
    Magnet(tills[3]->transform(), 3, 2);
    Magnet(tills[6]->transform(), 4, 3);

    // Kept out of the tills list because its money goes to the shared model and is added
    // separately at the end.
    auto* player = Consumer<PlayerSoftCurrencyConsumer>("Player", PickUpType::PopUp, {-14, 0.5f, -14}, -1, 0, 4);
    Magnet(player->transform(), 3, 6);
    auto* model = Resolve<PlayerSoftCurrencyCollectModel>();

    // Every pick, and every piece put into the world with its value.
    long long picked = 0;
    int pickCount = 0;
    hub->Get<OCSgnl::SoftCurrencySignals::Pick>()->On([&](SoftCurrencyView* view, SoftCurrencyConsumer*) {
        // Counted at the signal, whoever is paid. A piece picked twice would push picked above
        // spawned, and a lost one would leave it below.
        picked += view->capacity;
        ++pickCount;
    });
    long long spawned = 0;
    // Pieces go back to a pool and may be handed out again, so this set can hold fewer entries
    // than pieceCount, which goes up for each piece put out.
    std::unordered_set<SoftCurrencyView*> pieces;
    auto scatter = Resolve<SoftCurrencyScatterController>();
    int pieceCount = 0;
    for (int i = 0; i < 40; ++i) {
        const Vector3 at(Eng::Random::Range(-12.0f, 12.0f), 1.0f, Eng::Random::Range(-12.0f, 12.0f));
        const int amount = Eng::Random::Range(5, 60);
        scatter->Scatter(at, amount, [&](SoftCurrencyView* piece) {
            pieces.insert(piece);
            ++pieceCount;
        });
        // Adds the amount asked for, not the sum of the pieces. A scatter that loses a unit while
        // dividing, say 59 out of 60, therefore shows up when picked is compared.
        spawned += amount;
        // Stepping between scatters lets picking overlap with spawning.
        if (i % 5 == 0) Step();
    }
    for (int i = 0; i < 60; ++i) {
        const int capacity = Eng::Random::Range(1, 120);
        pieces.insert(Piece(capacity, {Eng::Random::Range(-12.0f, 12.0f), 2.0f, Eng::Random::Range(-12.0f, 12.0f)}, true));
        spawned += capacity;
        ++pieceCount;
    }
    // 60 pieces come from the loop above, so the 40 scatters must yield at least 240, six each on
    // average.
    ASSERT_GE(pieceCount, 300);

    // The player sweeps the floor in rows; now and then money is spent.
    double spentByPlayer = 0;
    double spentByTills = 0;
    float x = -14, z = -14, dir = 1;
    // A piece is done with when it is inactive, or when it is still visible but no longer
    // pickable, as in a carrier or left spent beside a full one.
    auto settled = [&] {
        for (SoftCurrencyView* p : pieces)
            if (p->sceneObject()->activeInHierarchy() && p->pickable) return false;
        return true;
    };
    for (int frame = 0; frame < 4000 && !settled(); ++frame) {
        x += dir * 0.8f;
        // Each turn at a side moves the player one row on: nine rows 3.5 apart from -14 to 14,
        // after which the next one, 17.5, wraps back to -14.
        if (x > 14 || x < -14) {
            dir = -dir;
            z += 3.5f;
            if (z > 14) z = -14;
        }
        player->transform()->SetPosition({x, 0.5f, z});
        if (frame % 150 == 75) {
            const double before = model->earned();
            model->Use(25);
            // Use takes no more than there is, so the real drop is measured instead of counting
            // 25.
            spentByPlayer += before - model->earned();
            // Spending falls on frames 75, 225, 375 and so on, and the three safes take turns: 225
            // / 150 = 1 gives index 4, 375 / 150 = 2 gives 5, and 525 / 150 = 3 comes back to 3.
            TillConsumer* safe = tills[3 + frame / 150 % 3];
            const double take = std::min(safe->money, 10.0);
            // Lowered before OnUse, which weighs the amount spent against the money left.
            safe->money -= take;
            safe->OnUse(take);
            spentByTills += take;
        }
        Step();
    }
    ASSERT_TRUE(settled()) << "every piece picked";

    long long credited = 0;
    for (TillConsumer* t : tills)
        for (int c : t->credits) credited += c;
    // Undoes the start and the spending: a final balance of 900 after spending 150 means 900 - 100
    // + 150 = 950 was credited.
    const double playerCredited = model->earned() - 100 + spentByPlayer;
    EXPECT_EQ(picked, spawned) << "every piece picked exactly once";
    EXPECT_EQ(credited + static_cast<long long>(playerCredited), picked) << "credited to the unit";
    double tillsHold = 0;
    for (TillConsumer* t : tills) tillsHold += t->money;
    // A second check on the tills alone: the money they hold plus what was taken out must match
    // their lists of credits.
    EXPECT_EQ(static_cast<long long>(tillsHold + spentByTills), credited);
    EXPECT_EQ(model->earned(), static_cast<double>(static_cast<long long>(model->earned()))) << "whole";
    EXPECT_GT(tills[7]->credits.size() + tills[9]->credits.size(), 0u) << "the full carriers were paid";
}

}  // namespace
