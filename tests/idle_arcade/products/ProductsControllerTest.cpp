/*
 * Covers how product amounts reach the HUD panel, how storage collections are registered, and how
 * a product is routed to a handler. Amounts changed through the controller update the panel row at
 * once, whereas a direct change to the model stays unseen until the panel is validated. Wrong ids
 * and repeated registrations end in a logged error and leave the existing entries as they were.
 * Routing asks the handlers in list order and stops at the first one that accepts.
 */
#include "idle_arcade/controllers/scene/ProductsController.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "idle_arcade/api/IProductAcceptHandler.h"
#include "idle_arcade/api/IProductAcceptor.h"
#include "idle_arcade/controllers/room/ProductStorageCollection.h"
#include "idle_arcade/controllers/scene/ProductsAcceptController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/products/ProductPanelItem.h"
#include "idle_arcade/views/products/ProductsPanel.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/storages/ProductStorage.h"
#include "tests/idle_arcade/support/TestProducts.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

class ProductsControllerTest : public IdleArcadeTest::WorldFixture {
protected:
    ProductsController& products() const { return *world->sceneContainer().Resolve<ProductsController>(); }
    ProductsPanel& panel() const { return *products().panel; }
    // The row must exist, as the item is used without a null check.
    std::string RowText(const std::string& id) const { return panel().Item(id)->text()->text; }
    // A pulse is recognised by a running tween on the row's own transform, so it can be checked
    // without running a frame.
    bool Pulsing(const std::string& id) const { return Eng::Tweens::IsTweening(panel().Item(id)->transform()); }
};

TEST_F(ProductsControllerTest, ThePanelShowsARowPerKindInSettingsOrderAndFollowsAddAndUse) {
    ASSERT_NE(products().panel, nullptr) << "the test scene's HUD has the panel";
    // Rows are read in child order, which is the order on screen. Inactive children are passed
    // over, so the hidden template does not add a fourth text.
    std::vector<std::string> rows;
    const Eng::Transform* parent = panel().Item("Pistol")->transform()->parent();
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->sceneObject()->activeSelf())
            rows.push_back(parent->GetChild(i)->GetComponent<ProductPanelItem>()->text()->text);
    EXPECT_EQ(rows, (std::vector<std::string>{"-1/10", "0/10", "0/10"}))
        << "the infinite kind shows -1; the template is hidden";
    EXPECT_EQ(panel().Item("Billet")->icon()->sprite, "tests/idle_arcade/sprites/Billet");

    // The last argument decides whether the row pulses. Adding 3 with false gives 3/10 and no
    // tween; using one with true gives 2/10 and a tween on that row alone.
    products().Add("Billet", 3, false);
    EXPECT_EQ(RowText("Billet"), "3/10");
    EXPECT_FALSE(Pulsing("Billet"));
    products().Use("Billet", true);
    EXPECT_EQ(RowText("Billet"), "2/10");
    EXPECT_TRUE(Pulsing("Billet"));
    EXPECT_FALSE(Pulsing("Coffee"));

    // Writing to the model goes round the controller, so the row keeps its old text until
    // ValidatePanelAmount copies the amounts over.
    products().model->SetAmount("Coffee", 7);
    EXPECT_EQ(RowText("Coffee"), "0/10") << "the panel follows the controller's changes, not the model's";
    products().ValidatePanelAmount();
    EXPECT_EQ(RowText("Coffee"), "7/10");
}

TEST_F(ProductsControllerTest, MissingAndDuplicateRowsAndCollectionsAreLoggedAndSkipped) {
    // The capture starts before the three wrong calls, and the messages are compared as a list, so
    // their order and number matter too.
    Eng::LogCapture log;
    panel().Create(*IdleArcadeTest::ProductKind("Billet"));
    panel().SetAmount("Bomb", 1, 10);
    panel().PulseAnimation("Bomb");
    EXPECT_EQ(
        log.Messages(Eng::LogType::Error),
        (std::vector<std::string>{"Already have id Billet", "Has not item with id Bomb", "Has not item with id Bomb"}));

    ASSERT_EQ(products().storageCollections.size(), 2u) << "one per room, registered as the rooms start";
    EXPECT_EQ(products().storageCollections[0], world->room("RoomA")
                                                    ->GetComponent<Eng::Di::SceneObjectContext>()
                                                    ->GetContainer()
                                                    ->Resolve<ProductStorageCollection>());
    // Registering the same collection again must leave the list at two entries and log the error.
    products().AddCollection(products().storageCollections[0]);
    EXPECT_EQ(products().storageCollections.size(), 2u);
    EXPECT_TRUE(log.Contains(Eng::LogType::Error, "ProductStorageCollection is already in list."));
}

struct Acceptor : IProductAcceptor {};

// A handler with a fixed answer that counts what it is given. It calls onComplete before
// returning, so the completion count can be checked right after TryAccept.
class Handler : public IProductAcceptHandler {
public:
    explicit Handler(bool accepts) : _accepts(accepts) {}
    bool CanAcceptProduct(IProductAcceptor*, ProductView*) override { return _accepts; }
    void AcceptProduct(IProductAcceptor*, ProductView*, std::function<void()> onComplete) override {
        ++accepted;
        onComplete();
    }
    int accepted = 0;

private:
    bool _accepts;
};

TEST_F(ProductsControllerTest, AProductGoesToTheFirstRegisteredHandlerThatAcceptsIt) {
    ProductsAcceptController& router = *world->sceneContainer().Resolve<ProductsAcceptController>();
    Handler refusing(false), first(true), second(true);
    Acceptor visitor;
    // The product comes from the billet pile, which is why the error below names Billet.
    ProductView* product = world->Find("BilletPile")->GetComponent<ProductStorage>()->Create();
    int completed = 0;

    // Replaces the whole list, so that just the handlers made here take part, whatever the scene
    // has registered.
    router.productAcceptHandlers = {&refusing};
    Eng::LogCapture log;
    EXPECT_FALSE(router.TryAccept(&visitor, product, [&] { ++completed; }));
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Can't find acceptor for product Billet"});
    EXPECT_EQ(completed, 0);

    // The refusing handler comes first to show that a refusal passes the product on. The second
    // accepting handler shows that the search ends at the first taker: the counts are 1 and 0, and
    // the callback runs once.
    router.productAcceptHandlers = {&refusing, &first, &second};
    EXPECT_TRUE(router.TryAccept(&visitor, product, [&] { ++completed; }));
    EXPECT_EQ(first.accepted, 1);
    EXPECT_EQ(second.accepted, 0);
    EXPECT_EQ(completed, 1);
}

}  // namespace
