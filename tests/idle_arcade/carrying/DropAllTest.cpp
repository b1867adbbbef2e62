/*
 * Checks what dropping the hands does with the products in them. Load() fills the hands with three
 * products of different origin, and DropAll() or a signal that leads to it sends each to the
 * storage that made it, or leaves it in place if none did. A plain carrier is set against this, as
 * it lets go of its products without returning them. A long seeded run then mixes takes, give-outs
 * and drops and recounts the objects after each step.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "idle_arcade/views/carrying/BoundsMBArrangeProductsCarrier.h"
#include "tests/idle_arcade/carrying/CarryingFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::ProductKind;

class DropAllTest : public IdleArcadeTest::CarryingFixture {
protected:
    // The hands hold a billet of the pile, a pistol of the box and a pistol no storage made.
    void Load() {
        // Two are added and one taken, so one billet stays in the pile. The three products carried
        // fill the hands to their starting capacity.
        pile().Add(2);
        billet = FromPile();
        pistol = box().Create();
        stray = Stray("Pistol");
        for (ProductView* p : {billet, pistol, stray}) hands().Add(p, false);
    }
    ProductView* billet = nullptr;
    ProductView* pistol = nullptr;
    ProductView* stray = nullptr;
};

TEST_F(DropAllTest, DroppingTheHandsReturnsEachProductToTheStorageThatMadeIt) {
    Load();
    // Empties the pile before the drop, so the count of 1 below can come from the carried billet
    // alone.
    FromPile()->sceneObject()->SetActive(false);  // the pile's other billet goes elsewhere
    int changes = 0;
    carriers().onChange.On([&] { ++changes; });
    hands().DropAll();
    EXPECT_TRUE(hands().IsEmpty());
    EXPECT_EQ(pile().count(), 1);
    EXPECT_EQ(pile().products()[0], billet);
    EXPECT_FALSE(pistol->sceneObject()->activeSelf()) << "back in the box";
    // The box hands out the same object again, which shows that returned products are kept for
    // reuse.
    EXPECT_EQ(box().Create(), pistol) << "and reused by the box";
    EXPECT_EQ(stray->transform()->parent(), hands().container()) << "no storage made it: it stays, no longer carried";
    EXPECT_EQ(changes, 0);
    frames(2);
    // One announcement for three dropped products: the carriers report the drop as a whole and not
    // per product.
    EXPECT_EQ(changes, 1) << "announced a moment later";
}

TEST_F(DropAllTest, PayingOrPickingUpAVisitorEmptiesTheHandsIntoTheStorages) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool drops;
    };
    const std::vector<Case> cases = {
        {"paying starts", [this] { sceneHub().Get<IASgnl::GraduallyPayingSignals::Run>()->Dispatch(); }, true},
        {"the player picks up a visitor",
         [this] { sceneHub().Get<IASgnl::VisitorSignals::Interact>()->Dispatch(me(), nullptr); }, true},
        {"another character picks one up",
         [this] {
             // A separate model, so its address differs from the player's and the hands must
             // ignore the signal.
             InteractorCharacterModel other;
             sceneHub().Get<IASgnl::VisitorSignals::Interact>()->Dispatch(&other, nullptr);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        c.act();
        EXPECT_EQ(hands().IsEmpty(), c.drops);
        // Empties the hands for the next round, which matters after the case that does not drop;
        // Load() needs three free places.
        hands().DropAll();
        frames(2);
    }
    // With empty hands nothing happens.
    const int piled = pile().count();
    // The count would change if a drop with nothing carried still put something on the pile.
    sceneHub().Get<IASgnl::GraduallyPayingSignals::Run>()->Dispatch();
    EXPECT_EQ(pile().count(), piled);
}

TEST_F(DropAllTest, APlainCarrierOnlyForgetsItsProducts) {
    const Eng::SceneObject* t = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/GoodsCarrier");
    auto* goods = Eng::Instantiate(t->GetComponent<BoundsMBArrangeProductsCarrier>(), world->level()->transform());
    // Instantiate() does not inject dependencies, so the scene container does it before the
    // carrier is used.
    world->sceneContainer().InjectSceneObject(*goods->sceneObject());
    pile().Add(1);
    ProductView* b = FromPile();
    goods->Add(b, false);
    goods->DropAll();
    EXPECT_TRUE(goods->IsEmpty());
    EXPECT_EQ(b->transform()->parent(), goods->container());
    // The billet came from the pile yet is not returned to it, unlike with the hands.
    EXPECT_EQ(pile().count(), 0);
}

// Over a long scripted run of takes (continued and repeatable), give-outs and drops, no product is
// made or lost: each object of the pile is in the pile, in the hands or given out, each of the box
// is in the hands, given out or back in the box; amounts fall once per product given out.
TEST_F(DropAllTest, ProductsAreConservedOverAScriptedRunOfTakesGiveOutsAndDrops) {
    pile().Add(6);
    // Ten is more than the six billets that exist, so the amount cannot reach zero and hide a
    // surplus decrease.
    amounts().SetAmount("Billet", 10);
    // Records the identity of the six billets up front; the run follows objects, not just counts.
    std::vector<ProductView*> pileMade(pile().products().size());
    std::transform(pile().products().begin(), pile().products().end(), pileMade.begin(), [](auto& r) { return r.Get(); });
    std::set<ProductView*> givenOut, boxMade;
    int billetsGiven = 0;
    // A fixed seed makes a failing step number repeatable.
    Eng::Random::InitState(7);
    for (int step = 0; step < 120; ++step) {
        switch (Eng::Random::Range(0, 5)) {
            case 0:
                Interact(box());
                frames.Seconds(0.3);
                // The box's take goes on until stopped, so it is ended here. The pile's take in
                // the next case finishes by itself after one product.
                Stop(box());
                break;
            case 1:
                Interact(pile());
                frames.Seconds(0.1);
                break;
            case 2:
                // Null when nothing suitable is carried; such a step gives nothing out and must
                // not lower an amount.
                if (ProductView* p = carriers().PopAnyOf({ProductKind("Pistol"), ProductKind("Billet")})) {
                    givenOut.insert(p);
                    billetsGiven += p->id() == "Billet";
                }
                break;
            case 3: hands().DropAll(); break;
            default: frames.Seconds(0.1);
        }
        // The box makes pistols on demand, so they are recorded when first seen in the hands. A
        // reused pistol has the same address and is not added twice.
        for (ProductView* p : hands().products())
            if (p->id() == "Pistol") boxMade.insert(p);
        int piled = 0, carried = 0, gone = 0;
        for (ProductView* p : pileMade) {
            const bool inPile = std::find_if(pile().products().begin(), pile().products().end(),
                                             [p](auto& r) { return r.Get() == p; }) != pile().products().end();
            // Adds up three yes/no answers: 0 means lost, 1 is right and 2 means the billet is in
            // two places.
            const int where = inPile + hands().Contains(p) + givenOut.contains(p);
            ASSERT_LE(where, 1) << "a billet in two places at step " << step;
            piled += inPile, carried += hands().Contains(p), gone += givenOut.contains(p);
        }
        ASSERT_EQ(piled + carried + gone, 6) << "a billet lost at step " << step;
        ASSERT_EQ(pile().count(), piled) << "only the pile's own billets in it";
        // A pistol back in the box is recognised by being inactive, so exactly one of the three
        // terms may be true.
        for (ProductView* p : boxMade)
            ASSERT_EQ(hands().Contains(p) + givenOut.contains(p) + !p->sceneObject()->activeSelf(), 1) << step;
    }
    // Gives a take still under way time to finish before the final count.
    frames.Seconds(1);
    int piled = pile().count(), carried = 0;
    for (ProductView* p : hands().products()) carried += p->id() == "Billet";
    EXPECT_EQ(piled + carried + billetsGiven, 6);
    EXPECT_EQ(amounts().GetAmount("Billet"), 10 - billetsGiven);
    // These two checks make sure the run really gave out both kinds; otherwise the sums above
    // could hold without testing a give-out.
    EXPECT_GT(billetsGiven, 0);
    EXPECT_GT(givenOut.size(), static_cast<std::size_t>(billetsGiven)) << "pistols were given out too";
}

}  // namespace
