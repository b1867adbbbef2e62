/*
 * Checks a single money piece through its life: which look it shows for a capacity, how its
 * physics modes switch, when contact with a consumer raises a pick, and how the pool and a carrier
 * take it and give it back. Each test calls Run first, then places pieces with Piece and consumers
 * with Consumer or Make. Contacts are noticed only when frames are stepped, so a test arranges
 * everything before calling Step and reads the recorded picks afterwards.
 */
#include "game_framework/softcurrency/SoftCurrencyView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/SC3DVariant.h"
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"
#include "tests/game_framework/softcurrency/SoftCurrencyTestSupport.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;
using MoneyTest::TillConsumer;

namespace {

class SoftCurrencyViewTest : public MoneyTest::MoneyFixture {
protected:
    // Every pick raised on the scene hub.
    void RecordPicks() {
        // Needs the hub, so it can be called only after Run; picks raised before it are not
        // recorded.
        hub->Get<OCSgnl::SoftCurrencySignals::Pick>()->On([this](SoftCurrencyView* view, SoftCurrencyConsumer* consumer) {
            picks.push_back({view, consumer});
        });
    }
    // Finds the active look by pointer and gives its place in the list, or -1 when no listed look
    // is the active one.
    static int ShownIndex(SoftCurrencyView& piece) {
        for (std::size_t i = 0; i < piece.variants().size(); ++i)
            if (piece.variants()[i].Get() == piece.activeVariant()) return static_cast<int>(i);
        return -1;
    }
    struct PickSeen {
        SoftCurrencyView* view;
        SoftCurrencyConsumer* consumer;
    };
    std::vector<PickSeen> picks;
};

TEST_F(SoftCurrencyViewTest, TheLookIsTheFirstWhoseThresholdIsAboveTheCapacity) {
    Run();
    struct Case {
        int capacity, variant;
        float height;
    };
    // Thresholds are 5, 20 and 100. A capacity of 4 is below 5 and takes look 0, 5 is not below 5
    // and moves on to look 1, 99 is below 100 and takes look 2, and 150 is above them all and
    // keeps the last look.
    for (const Case& c : std::vector<Case>{{1, 0, 0.05f}, {4, 0, 0.05f}, {5, 1, 0.15f}, {99, 2, 0.3f}, {150, 2, 0.3f}}) {
        SCOPED_TRACE(c.capacity);
        SoftCurrencyView* piece = Piece(c.capacity, {});
        EXPECT_EQ(piece->capacity, c.capacity);
        EXPECT_EQ(ShownIndex(*piece), c.variant);
        // Exactly one look may be active, or two bills would be drawn and collided with at once.
        for (std::size_t i = 0; i < piece->variants().size(); ++i)
            EXPECT_EQ(piece->variants()[i]->sceneObject()->activeSelf(), static_cast<int>(i) == c.variant);
        EXPECT_NEAR(piece->boundsMB()->size.y, c.height, 1e-5f) << "arrangers stack by the look's box";
        // The pool can hand the same piece to the next case, which then also proves that the
        // earlier look is switched off.
        pool()->Despawn(piece);
    }
}

TEST_F(SoftCurrencyViewTest, ThresholdsThatDoNotMatchTheLooksLeaveTheLook) {
    Run();
    SoftCurrencyView* piece = Piece(3, {});
    // Four thresholds now face three looks. By the list alone 50 would lie below 100 and pick look
    // 2, so staying at look 0 shows that a mismatch skips the choice altogether.
    Settings().softCurrency.variantsMaxCapacity = {5, 20, 100, 500};
    Eng::LogCapture log;
    piece->SetCapacity(50);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Amount of items should be equal."});
    EXPECT_EQ(piece->capacity, 50) << "stored all the same";
    EXPECT_EQ(ShownIndex(*piece), 0);
    piece->SetVariant(9);
    EXPECT_EQ(ShownIndex(*piece), 2) << "clamped to the list";
}

TEST_F(SoftCurrencyViewTest, PhysicsModesSwitchBodyAndSolidCollidersButNotSensors) {
    Run();
    // Starts dynamic and moving, so that the switch to portable has gravity, free movement and a
    // velocity to undo.
    SoftCurrencyView* piece = Piece(1, {}, true);
    piece->rigidbody()->velocity = {1, 2, 3};
    piece->SetPortable();
    EXPECT_TRUE(piece->rigidbody()->isKinematic);
    EXPECT_FALSE(piece->rigidbody()->useGravity);
    EXPECT_EQ(piece->rigidbody()->velocity, Vector3::zero);
    EXPECT_EQ(piece->rigidbody()->constraints, Eng::RigidbodyConstraints::FreezeAll);
    // Every look is checked, not just the active one, so a later change of capacity cannot bring
    // back a collider in the wrong mode.
    for (const auto& look : piece->variants()) {
        EXPECT_FALSE(look->collider()->enabled());
        // Sensors stay on in portable mode, since a piece at rest must still be noticed by a
        // consumer.
        EXPECT_TRUE(look->sensor()->enabled());
    }
    piece->SetDynamic();
    EXPECT_FALSE(piece->rigidbody()->isKinematic);
    EXPECT_TRUE(piece->rigidbody()->useGravity);
    EXPECT_EQ(piece->rigidbody()->constraints, Eng::RigidbodyConstraints::None);
    for (const auto& look : piece->variants()) EXPECT_TRUE(look->collider()->enabled());
}

TEST_F(SoftCurrencyViewTest, APieceTouchingAConsumerThatMayTakeItRaisesOnePick) {
    Run();
    RecordPicks();
    struct Case {
        const char* name;
        // Applied after both objects are placed but before a frame runs, so the condition already
        // holds at the first contact.
        std::function<void(SoftCurrencyView&, TillConsumer&)> set;
        bool picked;
    };
    const std::vector<Case> cases = {
        {"pickable piece, willing consumer", [](SoftCurrencyView&, TillConsumer&) {}, true},
        {"piece not pickable", [](SoftCurrencyView& p, TillConsumer&) { p.pickable = false; }, false},
        {"consumer not picking", [](SoftCurrencyView&, TillConsumer& c) { c.canPickUp = false; }, false},
        {"consumer that spawned the piece", [](SoftCurrencyView& p, TillConsumer& c) { p.spawnedBy = &c; }, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picks.clear();
        // With PickUpType::None the consumer is credited directly and no carrier is involved,
        // which the credits below rely on.
        auto* till = Consumer<TillConsumer>("Till", PickUpType::None, {x, 0, 0});
        SoftCurrencyView* piece = Piece(2, {x, 0, 0});
        c.set(*piece, *till);
        // The second frame gives a piece that is still touching the chance to be picked twice,
        // which must not happen.
        Step(2);
        ASSERT_EQ(picks.size(), c.picked ? 1u : 0u) << "a credited piece is not picked again";
        if (c.picked) {
            EXPECT_EQ(picks[0].view, piece);
            EXPECT_EQ(picks[0].consumer, till);
            EXPECT_EQ(till->credits, std::vector<int>{2});
        }
        // Earlier tills and refused pieces stay in the scene, so each case moves 10 units on, well
        // clear of boxes 1 wide and sensors of radius 0.35.
        x += 10;
    }
}

TEST_F(SoftCurrencyViewTest, AConsumerAboveTheTouchingColliderPicks) {
    Run();
    RecordPicks();
    // The trigger sits on the child and the consumer on the root, so the consumer has to be
    // searched for upwards from the collider.
    Eng::SceneObject* desk = Make("consumers/Desk", R"({"objects": [{"name": "Desk", "components": [
        {"type": "TillConsumer", "fields": {"_pickUpType": "None"}}],
      "children": [{"name": "Top", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]}]}]})");
    Piece(1, {});
    Step();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].consumer, desk->GetComponent<TillConsumer>());
}

TEST_F(SoftCurrencyViewTest, ASpawnMakesAPieceActiveAndPickableAgain) {
    Run();
    SoftCurrencyView* piece = Piece(1, {});
    // Cleared by hand so that the later check proves the spawn resets it.
    piece->pickable = false;
    pool()->Despawn(piece);
    EXPECT_FALSE(piece->sceneObject()->activeSelf());
    EXPECT_EQ(piece->transform()->parent()->name(), "ScPool");
    EXPECT_EQ(pool()->Spawn(), piece);
    EXPECT_TRUE(piece->pickable);
    EXPECT_TRUE(piece->sceneObject()->activeSelf());
}

TEST_F(SoftCurrencyViewTest, ACarrierStacksPiecesUpToItsLimitAndGivesThemBackLastFirst) {
    Run();
    // The limit is 3: there is still room after two pieces and none after the third.
    auto* till = Consumer<TillConsumer>("Till", PickUpType::Carrier, {}, 3);
    SoftCurrencyCarrierContainer* carrier = till->carrierContainer();
    Eng::LogCapture log;
    EXPECT_EQ(carrier->GetOutLast(), nullptr) << "an empty carrier says nothing";
    // Starts dynamic and 5 units away, out of the till's reach, so the animation has a distance to
    // cover and the mode change can be seen.
    SoftCurrencyView* a = Piece(1, {5, 0, 0}, true);
    int done = 0;
    carrier->AddWithAnimation(a, [&] { ++done; });
    carrier->AddWithAnimation(a, [&] { ++done; });
    EXPECT_EQ(carrier->items().size(), 1u) << "a carried piece is not added twice";
    EXPECT_FALSE(a->pickable);
    EXPECT_TRUE(a->rigidbody()->isKinematic);
    // Twenty frames of 0.02 seconds, enough for the move to end. Only one of the two callbacks has
    // run, so the repeated add did not report completion.
    driver.Seconds(0.4);
    EXPECT_EQ(done, 1);
    // The slot height is half the Single look's 0.05, so the piece rests on the stack's base.
    TestSupport::ExpectNear(a->transform()->localPosition(), {0, 0.025f, 0}, 1e-4f);  // the first slot
    carrier->Add(Piece(1, {}));
    EXPECT_TRUE(carrier->HasSpace());
    SoftCurrencyView* c = Piece(5, {});
    carrier->Add(c);
    EXPECT_FALSE(carrier->HasSpace());
    EXPECT_EQ(carrier->GetOutLast(), c);
    EXPECT_EQ(c->transform()->parent(), nullptr);
    EXPECT_FALSE(c->pickable) << "the taker decides";
    // The piece has already left, so this second removal is refused with an error. It is the only
    // one in the log, which also covers the silent call on the empty carrier.
    carrier->GetOut(c);
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Doesn't contain this item: " + c->sceneObject()->name()});
}

}  // namespace
