/*
 * Pins down the rules of a single carrier and of the controller that picks among several. A
 * carrier keeps its products in the order added, limits them by capacity and can lock a product so
 * that later takes pass it over. The controller looks up the accepting carrier for a kind, takes
 * from it and lowers that kind's amount when a product is really given out. Tests add products
 * without animation where they need the contents settled at once.
 */
#include "idle_arcade/views/carrying/ProductsCarrier.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "idle_arcade/views/carrying/BoundsMBArrangeProductsCarrier.h"
#include "tests/idle_arcade/carrying/CarryingFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::ProductKind;

class ProductsCarrierTest : public IdleArcadeTest::CarryingFixture {
protected:
    // A unit's carrier of the "Goods" group (Billet and Coffee), in the level.
    BoundsMBArrangeProductsCarrier& Goods() {
        const Eng::SceneObject* t = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/GoodsCarrier");
        auto* carrier = Eng::Instantiate(t->GetComponent<BoundsMBArrangeProductsCarrier>(), world->level()->transform());
        world->sceneContainer().InjectSceneObject(*carrier->sceneObject());
        return *carrier;
    }
};

TEST_F(ProductsCarrierTest, ProductsStackOldestFirstUpToTheCapacityAndAnUnlimitedCarrierAlwaysHasSpace) {
    std::vector<ProductView*> added;
    int changes = 0;
    hands().onChange.On([&] { ++changes; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(hands().HasSpace());
        added.push_back(box().Create());
        // The callback passed here fails the test if it runs: an add without animation places the
        // product directly and reports no completion.
        hands().Add(added.back(), false, [] { ADD_FAILURE() << "no completion without animation"; });
    }
    EXPECT_EQ(hands().products(), added);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(hands().HasSpace());
    EXPECT_LT(added[0]->transform()->localPosition().y, added[2]->transform()->localPosition().y)
        << "placed at once, upward";
    // Gives a wrongly delayed completion callback time to show itself.
    frames.Seconds(0.5);

    hands().useValueProviderForCapacity(false);
    // A capacity of -1 means no limit; with 3 + 7 = 10 products the carrier still reports space.
    hands().SetStaticCapacity(-1);
    for (int i = 0; i < 7; ++i) hands().Add(box().Create(), false);
    EXPECT_TRUE(hands().HasSpace());
}

TEST_F(ProductsCarrierTest, AnAnimatedAddAnnouncesAtOnceAndCallsBackWhenTheJumpEnds) {
    ProductView* p = box().Create();
    // Starts the product away from the hands, so the jump has a distance to cover and the final
    // local position proves it arrived.
    p->transform()->SetPosition({-2, 0.6f, 6});
    int changes = 0, completed = 0;
    hands().onChange.On([&] { ++changes; });
    hands().Add(p, true, [&] { ++completed; });
    EXPECT_EQ(changes, 1) << "at once, before the jump ends";
    // The product already counts as carried while it is still in the air, so code that needs it in
    // place must use the callback and not onChange.
    EXPECT_EQ(completed, 0);
    frames.Seconds(0.4);
    EXPECT_EQ(completed, 1);
    EXPECT_LT(p->transform()->localPosition().magnitude(), 0.5f) << "in the hands";
}

TEST_F(ProductsCarrierTest, LockedProductsArePassedOverAndATakeReturnsTheProductItTook) {
    const auto pistol = ProductKind("Pistol");
    const auto billet = ProductKind("Billet");
    pile().Add(1);
    ProductView* b = FromPile();
    ProductView* p1 = box().Create();
    ProductView* p2 = box().Create();
    // Gives the indexes p1 = 0, b = 1 and p2 = 2, with the billet between the two pistols.
    for (ProductView* p : {p1, b, p2}) hands().Add(p, false);

    EXPECT_EQ(hands().GetFirst(*pistol), p1);
    EXPECT_EQ(hands().LastIndexOf(*pistol), 2);
    // Passing true returns the last unlocked pistol and locks it. The next call therefore skips p2
    // and finds p1, though p2 is higher in the stack.
    EXPECT_EQ(hands().GetLast(*pistol, true), p2) << "locked for a desk";
    EXPECT_EQ(hands().GetLast(*pistol, false), p1);
    EXPECT_EQ(hands().GetOutLast(*pistol), p1) << "the product it took";
    EXPECT_FALSE(hands().Contains(p1));

    Eng::LogCapture log;
    // A locked product and an absent kind both give null, but just the absent kind is logged as an
    // error.
    EXPECT_EQ(hands().GetOutLast(*pistol), nullptr) << "the only one left is locked";
    EXPECT_EQ(hands().GetFirst(*pistol), nullptr);
    EXPECT_TRUE(log.AllMessages().empty());
    EXPECT_EQ(hands().GetOutLast(*ProductKind("Coffee")), nullptr);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Can't find product with id Coffee"});

    hands().GetOut(p1);
    EXPECT_TRUE(log.Contains(Eng::LogType::Error, "Doesn't contain this product: " + p1->sceneObject()->name()));
    EXPECT_TRUE(hands().HasAnyLess(2));
    // A drop must clear locks as well as products; otherwise p2, still marked from before, would
    // be passed over when it is added again.
    hands().DropAll();
    EXPECT_TRUE(hands().IsEmpty());
    hands().Add(p2, false);
    EXPECT_EQ(hands().GetLast(*pistol, false), p2) << "no stale lock after a drop";
    (void)billet;
}

TEST_F(ProductsCarrierTest, AGroupCarrierAcceptsExactlyTheKindsOfItsGroup) {
    BoundsMBArrangeProductsCarrier& goods = Goods();
    EXPECT_TRUE(goods.UseProductsGroup());
    EXPECT_TRUE(goods.IsAccepting("Billet"));
    EXPECT_TRUE(goods.IsAccepting(*ProductKind("Coffee")));
    EXPECT_FALSE(goods.IsAccepting("Pistol")) << "its own list is not used with a group";
    // Appended behind the hands. Both accept billets, so the hands win by position, while coffee
    // falls through to the goods carrier.
    carriers().productCarriers.push_back(&goods);
    EXPECT_EQ(carriers().GetCarrier("Coffee"), &goods);
    EXPECT_EQ(carriers().GetCarrier("Billet"), &hands()) << "the first accepting carrier";
}

TEST_F(ProductsCarrierTest, TheProductStackedLastIsChosenAmongKindsWithinEachCarrier) {
    const std::vector<std::shared_ptr<ProductDataConfig>> both = {ProductKind("Pistol"), ProductKind("Billet")};
    pile().Add(2);
    ProductView* b1 = FromPile();
    ProductView* b0 = FromPile();
    ProductView* p = box().Create();
    // The stack is b0 at 0 and p at 1, so the pistol is chosen; adding b1 at 2 then makes the
    // billet the last.
    hands().Add(b0, false);
    hands().Add(p, false);
    EXPECT_EQ(carriers().GetAnyOf(both), p) << "on top";
    hands().Add(b1, false);
    EXPECT_EQ(carriers().GetAnyOf(both), b1);

    // Kinds in different carriers compare their indexes in their own carriers.
    BoundsMBArrangeProductsCarrier& goods = Goods();
    // Put at the front so that billets now resolve to this carrier, while the hands remain the one
    // for pistols.
    carriers().productCarriers.insert(carriers().productCarriers.begin(), &goods);
    hands().GetOut(b0);
    hands().GetOut(b1);
    goods.Add(b0, false);
    goods.Add(b1, false);  // Billet at index 1 in goods; Pistol at index 0 in the hands
    EXPECT_EQ(carriers().GetAnyOf(both), b1);
    // The kinds are passed in reverse order with the same result: index 1 beats index 0 whichever
    // kind is listed first.
    EXPECT_EQ(carriers().GetAnyOf({ProductKind("Billet"), ProductKind("Pistol")}), b1);
}

TEST_F(ProductsCarrierTest, GivingAProductOutLowersItsKindsAmountOnlyWhenOneWasCarried) {
    amounts().SetAmount("Billet", 5);
    pile().Add(2);
    ProductView* b1 = FromPile();
    ProductView* b0 = FromPile();
    hands().Add(b0, false);
    hands().Add(b1, false);
    int changes = 0;
    carriers().onChange.On([&] { ++changes; });

    // Use() takes the billet stacked last, b1, and not the oldest one.
    EXPECT_EQ(carriers().Use(*ProductKind("Billet")), b1);
    EXPECT_EQ(amounts().GetAmount("Billet"), 4);
    // GetOut() on the controller names a particular product and lowers the amount just as Use()
    // does: 5, then 4, then 3.
    EXPECT_EQ(carriers().GetOut(b0), b0);
    EXPECT_EQ(amounts().GetAmount("Billet"), 3);
    EXPECT_EQ(changes, 2);

    Eng::LogCapture log;
    EXPECT_EQ(carriers().Use(*ProductKind("Billet")), nullptr);
    EXPECT_EQ(carriers().Pop(*ProductKind("Billet")), nullptr);
    // Asking for a product already given out must neither lower the amount again nor announce a
    // change.
    carriers().GetOut(b0);
    EXPECT_EQ(amounts().GetAmount("Billet"), 3) << "nothing carried, nothing used";
    EXPECT_EQ(changes, 2);
    // Use() and Pop() both came back empty, yet a single "Can't find" entry is expected; the
    // second entry belongs to GetOut().
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              (std::vector<std::string>{"Can't find product with id Billet",
                                        "Doesn't contain this product: " + b0->sceneObject()->name()}));

    // A billet reserved by a desk is not given out by any take.
    hands().Add(b0, false);
    // The call that reserves the billet is itself the check, so it has to succeed before the takes
    // below mean anything.
    ASSERT_EQ(hands().GetLast(*ProductKind("Billet"), true), b0);
    EXPECT_EQ(carriers().Use(*ProductKind("Billet")), nullptr);
    EXPECT_EQ(carriers().Pop(*ProductKind("Billet")), nullptr);
    EXPECT_EQ(carriers().PopAnyOf({ProductKind("Billet")}), nullptr);
    EXPECT_TRUE(hands().Contains(b0));
    EXPECT_EQ(amounts().GetAmount("Billet"), 3);
}

}  // namespace
