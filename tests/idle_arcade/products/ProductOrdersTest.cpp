/*
 * Runs product orders and product hints in a complete test world and checks the pop-ups they bring
 * up. An order placed through the controller puts a pop-up over a world point, while a carrier
 * without products shows a hint spot and a pop-up of its own. Both go through the scene's pop-ups
 * controller, so its active list decides whether a pop-up counts as shown. Frames are run where
 * something has to start or animate first; the other results are read straight after the call that
 * causes them.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "idle_arcade/controllers/scene/ProductOrderController.h"
#include "idle_arcade/models/ProductOrderModel.h"
#include "idle_arcade/views/carrying/BoundsMBArrangeProductsCarrier.h"
#include "idle_arcade/views/popups/OrderPopUp.h"
#include "idle_arcade/views/storages/HintSpots.h"
#include "tests/idle_arcade/support/TestProducts.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::ProductKind;

class ProductOrdersTest : public IdleArcadeTest::WorldFixture {
protected:
    ProductOrderController& orders() const { return *world->sceneContainer().Resolve<ProductOrderController>(); }
    // Compares addresses and does not read through popUp, so a test can keep the pointer and ask
    // again after the pop-up has been hidden.
    bool Shown(const OrvikCore::Game::PopUpView* popUp) const {
        for (const auto& ref : world->sceneContainer().Resolve<OrvikCore::Game::PopUpsController>()->active())
            if (ref.Get() == popUp) return true;
        return false;
    }
    Eng::Transform* Point() const { return world->Find("PopUpPoint")->transform(); }
};

TEST_F(ProductOrdersTest, AnOrderShowsItsKindsIconOverItsPointUntilItIsRemoved) {
    const auto order = orders().PlaceOrder(ProductKind("Coffee"), Point());
    ASSERT_NE(order, nullptr);
    OrderPopUp* popUp = order->popUp.Get();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(Shown(popUp));
    EXPECT_EQ(popUp->worldSpace()->followWorldObject(), Point());
    // The icon can sit on any image of the pop-up, including inactive ones, so a single match
    // among them is enough.
    std::vector<Eng::Image*> images;
    popUp->GetComponentsInChildren(images, true);
    bool iconSet = false;
    for (Eng::Image* image : images) iconSet |= image->sprite == "tests/idle_arcade/sprites/Coffee";
    EXPECT_TRUE(iconSet);
    frames.Seconds(0.4);
    EXPECT_NEAR(popUp->transform()->localScale().x, 1, 0.01) << "it has appeared";
    EXPECT_EQ(orders().orders().size(), 1u);

    orders().RemoveOrder(order);
    EXPECT_TRUE(orders().orders().empty());
    EXPECT_FALSE(Shown(popUp)) << "back in the pool at once";
}

TEST_F(ProductOrdersTest, AnOrderFromAListTakesOneOfItsKindsAndAnEmptyListPlacesNone) {
    EXPECT_EQ(orders().PlaceOrder(std::vector<std::shared_ptr<ProductDataConfig>>{}, Point()), nullptr);
    EXPECT_TRUE(orders().orders().empty());

    // The fixed seed makes the draws repeatable. Twenty draws from two kinds must bring up both,
    // and the set folds the repeats into two ids.
    Eng::Random::InitState(3);
    const std::vector<std::shared_ptr<ProductDataConfig>> kinds = {ProductKind("Billet"), ProductKind("Coffee")};
    std::set<std::string> drawn;
    for (int i = 0; i < 20; ++i) drawn.insert(orders().PlaceOrder(kinds, Point())->dataConfig->id);
    EXPECT_EQ(drawn, (std::set<std::string>{"Billet", "Coffee"}));
    // Orders at the same point do not replace one another: all 20 stay in the list.
    EXPECT_EQ(orders().orders().size(), 20u);
}

TEST_F(ProductOrdersTest, AnEmptyUnitCarrierShowsItsHintAndAsksForProductsWithAnOrderPopUp) {
    const Eng::SceneObject* t = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/GoodsCarrier");
    auto* carrier = Eng::Instantiate(t->GetComponent<BoundsMBArrangeProductsCarrier>(), world->level()->transform());
    // The copy is injected by hand before the first frame, so its components have their
    // dependencies when that frame runs.
    world->sceneContainer().InjectSceneObject(*carrier->sceneObject());
    auto* hint = carrier->GetComponent<ProductHintSpotHandler>();
    Eng::SceneObject* spot = world->Find("Hint");
    frames(1);
    EXPECT_TRUE(spot->activeSelf());
    OrvikCore::Game::PopUpView* asking = hint->popUp();
    ASSERT_NE(asking, nullptr);
    EXPECT_TRUE(Shown(asking));

    auto* coffee = Eng::Instantiate(
        Eng::Assets::LoadTemplate("tests/idle_arcade/templates/Products/Coffee")->GetComponent<ProductView>(), nullptr);
    carrier->Add(coffee, false);
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_EQ(hint->popUp(), nullptr);
    // The old pointer is needed here, because the hint has already let go of its pop-up and
    // returns null.
    EXPECT_FALSE(Shown(asking));

    carrier->GetOut(coffee);
    EXPECT_TRUE(spot->activeSelf());
    ASSERT_NE(hint->popUp(), nullptr);
    // Fetched again, since the pop-up for the second hint need not be the object used for the
    // first.
    asking = hint->popUp();
    carrier->sceneObject()->SetActive(false);
    EXPECT_EQ(hint->popUp(), nullptr) << "hidden with its object";
    EXPECT_FALSE(Shown(asking));
}

}  // namespace
