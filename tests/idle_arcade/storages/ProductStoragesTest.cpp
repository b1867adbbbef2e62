/*
 * Checks the storages of the test world's start room: the take-out in three calls (prepare, get
 * out, finish), adding and returning, the room's collection, and the two displays that follow the
 * amounts. The fixture finds its objects by name in the scene, and animations advance just when a
 * test steps frames with frames.Seconds. Locals captured by reference record when a storage
 * answers, which tells an answer given inside the call from one that comes frames later.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"
#include "idle_arcade/controllers/room/ProductStorageCollection.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/products/ProductView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/storages/InfiniteProductStorage.h"
#include "idle_arcade/views/storages/LimitedProductStorage.h"
#include "idle_arcade/views/storages/ProductStorageAmountDisplay.h"
#include "idle_arcade/views/storages/ProductStoragesList.h"
#include "tests/idle_arcade/support/TestProducts.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// The start room's two storages: "PistolBox", an endless box whose lid opens while products come
// out, and "BilletPile", a pile of at most 6 whose pallet bounces for every take.
class ProductStoragesTest : public IdleArcadeTest::WorldFixture {
protected:
    // The result of the lookup is dereferenced directly, so the test scene has to keep an object
    // of this name with this component; the same holds for the accessors below.
    LimitedProductStorage& pile() const { return *world->Find("BilletPile")->GetComponent<LimitedProductStorage>(); }
    InfiniteProductStorage& box() const { return *world->Find("PistolBox")->GetComponent<InfiniteProductStorage>(); }
    Eng::Transform* lid() const { return world->Find("Lid")->transform(); }
    // Within 1 degree counts as there, so the end of the animation need not be exact. A lid on its
    // way, say at 55 degrees, is neither open nor closed: the two checks are not opposites.
    bool LidOpen() const { return Eng::Quaternion::Angle(lid()->localRotation(), Eng::Quaternion::Euler({110, 0, 0})) < 1; }
    bool LidClosed() const { return Eng::Quaternion::Angle(lid()->localRotation(), Eng::Quaternion::identity) < 1; }
    Eng::Di::Container& roomA() const {
        return *world->room("RoomA")->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer();
    }
    // One whole take-out with no frame between the calls. The callback writes to a local, so it
    // has to run before Take returns; the result stays null when the storage has nothing to give.
    // The finish balances the prepare, so no request is left open.
    ProductView* Take(ProductStorage& storage) {
        ProductView* got = nullptr;
        storage.PrepareToGetOut({});
        storage.GetOut([&](ProductView* p) { got = p; });
        storage.FinishGetOut({});
        return got;
    }
};

TEST_F(ProductStoragesTest, TheLidOpensWithTheFirstTakeOutAndClosesOnlyWhenTheLastHasFinished) {
    bool firstReady = false, secondReady = false;
    box().PrepareToGetOut([&] { firstReady = true; });
    EXPECT_FALSE(firstReady) << "the lid opens first";
    // Answered inside the call although no frame has passed since the first request: only the
    // taker that starts the opening waits for it.
    box().PrepareToGetOut([&] { secondReady = true; });
    EXPECT_TRUE(secondReady) << "a second taker finds it opening";
    frames.Seconds(0.2);
    EXPECT_TRUE(firstReady);
    EXPECT_TRUE(LidOpen());

    ProductView* got = nullptr;
    box().GetOut([&](ProductView* p) { got = p; });
    ASSERT_NE(got, nullptr) << "the open box hands it over at once";
    EXPECT_TRUE(got->sceneObject()->activeSelf());

    // Requests are counted by prepare and finish, not by products handed out: two were prepared
    // and one product taken, and this finish leaves 2 - 1 = 1 request, which keeps the lid up.
    box().FinishGetOut({});
    frames.Seconds(0.2);
    EXPECT_TRUE(LidOpen()) << "one taker is still there";
    bool closed = false;
    box().FinishGetOut([&] { closed = true; });
    frames.Seconds(0.2);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(LidClosed());
    EXPECT_EQ(box().getOutRequests(), 0);
}

TEST_F(ProductStoragesTest, APileRefusesProductsAtItsMaximumButTakesAWholeBatchBelowIt) {
    int changes = 0;
    pile().onChange.On([&] { ++changes; });
    pile().Add(5);
    EXPECT_EQ(pile().count(), 5);
    EXPECT_EQ(changes, 1) << "once per batch";
    // The maximum decides whether a batch is accepted, not how much of it: 5 is below 6, so all
    // five go in and the count becomes 10.
    pile().Add(5);
    EXPECT_EQ(pile().count(), 10) << "one below the maximum of 6 takes all five";
    EXPECT_TRUE(pile().IsMax());

    Eng::LogCapture log;
    // Both forms of adding are refused at the maximum, the batch and the single ready product.
    // Each logs one message and raises no change, so the counter stays at 2.
    pile().Add(3);
    pile().Add(pile().Create(), true);
    EXPECT_EQ(pile().count(), 10);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log.Messages(Eng::LogType::Log), (std::vector<std::string>{"Storage is full.", "Storage is full."}));
}

TEST_F(ProductStoragesTest, APileGivesItsLastProductAtOnceAndAnEmptyPileGivesNone) {
    pile().Add(2);
    // Noted before the take to prove by identity that the end of the list is given first.
    ProductView* top = pile().products().back().Get();
    int changes = 0;
    // Subscribed after the pile was filled, so the counter sees the take alone.
    pile().onChange.On([&] { ++changes; });
    bool handed = false;
    pile().PrepareToGetOut({});
    pile().GetOut([&](ProductView* p) {
        EXPECT_EQ(p, top);
        handed = true;
    });
    EXPECT_EQ(pile().count(), 1) << "taken before the bounce ends";
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(handed);
    EXPECT_EQ(top->transform()->parent(), nullptr) << "out of the pile, at the scene root";
    pile().FinishGetOut({});

    // Takes the one product left, so the pile is empty for the next taker.
    Take(pile());
    // Another taker emptied it while this one waited: nothing comes, and nothing breaks.
    bool called = false;
    pile().PrepareToGetOut({});
    // The callback must run even with nothing to give, or a waiting taker would never learn the
    // outcome. It gets null, and the request is still closed by the finish below.
    pile().GetOut([&](ProductView* p) {
        called = true;
        EXPECT_EQ(p, nullptr);
    });
    pile().FinishGetOut({});
    EXPECT_TRUE(called);
    EXPECT_EQ(pile().getOutRequests(), 0);
}

TEST_F(ProductStoragesTest, AReturnTakesBackOnlyTheStoragesOwnProductsInListOrder) {
    pile().Add(3);
    // The pile gives from its end, so a was at index 2 and b at index 1. Returning b before a
    // therefore restores the old order.
    ProductView* a = Take(pile());
    ProductView* b = Take(pile());
    ProductView* pistol = Take(box());
    int changes = 0;
    pile().onChange.On([&] { ++changes; });
    // An empty list changes nothing, so listeners are not told.
    pile().Return({});
    EXPECT_EQ(changes, 0);
    Eng::Transform* pistolPlace = pistol->transform()->parent();
    pile().Return({pistol, b, a});
    EXPECT_EQ(changes, 1) << "once for the whole list";
    ASSERT_EQ(pile().count(), 3);
    EXPECT_EQ(pile().products()[1], b);
    EXPECT_EQ(pile().products()[2], a);
    EXPECT_EQ(pistol->transform()->parent(), pistolPlace) << "not the pile's: left alone";
    EXPECT_EQ(b->transform()->parent(), pile().arrangeContainer()->transform());
    // The places are compared only after some frames, which gives the new layout time to settle.
    frames.Seconds(0.2);
    EXPECT_LT(b->transform()->localPosition().y, a->transform()->localPosition().y) << "laid out again, b below a";
}

TEST_F(ProductStoragesTest, AProductReturnedToAnEndlessBoxIsHiddenAndReusedByItsNextTake) {
    ProductView* first = Take(box());
    box().Return({first});
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), box().transform());
    // The returned product is free again, so the same object comes out. It is not returned after
    // this, which is why the next take has to make another.
    EXPECT_EQ(Take(box()), first);
    EXPECT_NE(Take(box()), first) << "none free: a new one";
}

TEST_F(ProductStoragesTest, ThePlaceOfAProductInThePileIsAskedWithoutMovingIt) {
    pile().Add(3);
    // Created by the box, so it is not one of the pile's own three products and any change of its
    // parent would show.
    ProductView* loose = box().Create();
    Eng::Transform* before = loose->transform()->parent();
    // Index -1 asks for the last place, the same one that an index past the end gives.
    const Eng::Vector3 last = pile().GetPositionFor(loose, -1);
    EXPECT_EQ(loose->transform()->parent(), before);
    EXPECT_EQ(pile().GetPositionFor(loose, 99), last) << "past the end: the last place";
    EXPECT_LT(pile().GetPositionFor(loose, 0).y, last.y);
    EXPECT_EQ(pile().count(), 3);
}

TEST_F(ProductStoragesTest, TheRoomsCollectionListsItsStoragesOnceAndFindsThemByKind) {
    ProductStorageCollection& collection = *roomA().Resolve<ProductStorageCollection>();
    ASSERT_EQ(collection.storages.size(), 2u);
    EXPECT_EQ(collection.GetStorage("Billet"), &pile());
    EXPECT_EQ(collection.GetStorage(*IdleArcadeTest::ProductKind("Pistol")), &box());
    // The kind is found but its storage is an endless box, so asking for a limited one gives null
    // instead of a storage of the wrong type.
    EXPECT_EQ(collection.GetStorage<LimitedProductStorage>(*IdleArcadeTest::ProductKind("Pistol")), nullptr);
    EXPECT_EQ(collection.GetStorage("Coffee"), nullptr);

    Eng::LogCapture log;
    // A second add of the same storage is refused with an error, and the list keeps its two
    // entries.
    collection.AddStorage(&pile());
    EXPECT_EQ(collection.storages.size(), 2u);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"ProductStorage BilletPile is already in list."});
}

TEST_F(ProductStoragesTest, TheMaxHintShowsExactlyWhileThePileIsFull) {
    Eng::SceneObject* hint = world->Find("MaxHint");
    EXPECT_FALSE(hint->activeSelf());
    // Exactly the maximum of 6; the take below leaves 5. No frame is stepped in between, so the
    // hint has to follow within the change itself.
    pile().Add(6);
    EXPECT_TRUE(hint->activeSelf());
    Take(pile());
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(ProductStoragesTest, TheAmountDisplayShowsItsKindsAmountAndMaximumAtEveryChange) {
    const Eng::Text* text = world->Find("AmountLabel")->GetComponent<Eng::Text>();
    EXPECT_EQ(text->text, "0/10");
    // The amount is changed in the products model and not in the pile, whose own maximum of 6
    // plays no part in this label.
    world->sceneContainer().Resolve<ProductsController>()->model->Add("Billet", 4);
    EXPECT_EQ(text->text, "4/10");
}

}  // namespace
