/*
 * Follows single take-outs from the interact signal to the products in the hands. Interact()
 * starts a take on the carriers controller, the storage opens its lid if it has one and counts the
 * request, and Stop() ends a continued take. A repeatable take ends by itself after one product.
 * The tests also cover refusals: a second start, full hands, another character, a kind without a
 * carrier and a pile emptied during the wait.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "tests/idle_arcade/carrying/CarryingFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

class ProductTakeOutTest : public IdleArcadeTest::CarryingFixture {
protected:
    // Open means within one degree of 110 degrees about x. A lid in motion is neither open here
    // nor at rest, so tests wait for the movement to end before asking.
    bool LidOpen() const {
        return Eng::Quaternion::Angle(world->Find("Lid")->transform()->localRotation(),
                                      Eng::Quaternion::Euler({110, 0, 0})) < 1;
    }
};

TEST_F(ProductTakeOutTest, AContinuedTakeOutFillsTheHandsToTheirCapacityThenSaysMaxOnceAndTheLidClosesOnStop) {
    int* max = CountMax();
    std::vector<double> arrivals;
    carriers().onChange.On([&] { arrivals.push_back(Eng::Time::timeAsDouble()); });
    Interact(box());
    // Waits for both conditions because the hands' contents and the controller's announcements are
    // separate observations.
    ASSERT_TRUE(frames.Until([&] { return hands().products().size() == 3 && arrivals.size() == 3; }, 200));
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.2, 0.021) << "the box's delay between two products";
    // One more second with full hands: no fourth product and no second notice may appear, and the
    // take remains registered until Stop().
    frames.Seconds(1);
    EXPECT_EQ(hands().products().size(), 3u);
    EXPECT_EQ(*max, 1);
    EXPECT_TRUE(carriers().IsGettingOut(&box()));
    EXPECT_TRUE(LidOpen()) << "open until the player moves on";

    Stop(box());
    frames.Seconds(0.3);
    EXPECT_FALSE(carriers().IsGettingOut(&box()));
    EXPECT_EQ(box().getOutRequests(), 0);
    EXPECT_FALSE(LidOpen());
    for (ProductView* p : hands().products()) EXPECT_EQ(p->transform()->parent(), hands().container());
}

TEST_F(ProductTakeOutTest, ASecondContinuedInteractionBeforeTheStopIsRefusedAndAFullCarrierTakesNothing) {
    Interact(box());
    // Created after the first Interact(), so the single error expected comes from the second one.
    Eng::LogCapture log;
    Interact(box());
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Already running getting out for Product Storage PistolBox"});
    frames.Seconds(1);
    Stop(box());
    // Subscribed after the first take has filled the hands and been stopped, so its notice is not
    // included in the count.
    int* max = CountMax();
    Interact(box());
    frames.Seconds(0.5);
    EXPECT_EQ(*max, 1) << "full: a notice at once";
    // Full hands are refused before a take starts, so there is nothing for Stop() to end.
    EXPECT_FALSE(carriers().IsGettingOut(&box()));
    EXPECT_EQ(hands().products().size(), 3u);
}

TEST_F(ProductTakeOutTest, ARepeatableInteractionTakesOneProductAndFinishesItsTake) {
    pile().Add(4);
    Interact(pile());
    frames.Seconds(0.5);
    EXPECT_EQ(hands().products().size(), 1u);
    EXPECT_EQ(pile().count(), 3);
    // No Stop() was sent, so the take must have released its request itself; the second
    // interaction can then start normally.
    EXPECT_EQ(pile().getOutRequests(), 0);
    Interact(pile());
    frames.Seconds(0.5);
    EXPECT_EQ(hands().products().size(), 2u);
}

TEST_F(ProductTakeOutTest, SignalsOfAnotherCharacterAndKindsNoCarrierAcceptsTakeNothing) {
    pile().Add(2);
    // The pile has stock and the hands have room, so the character's identity is the one reason
    // left for nothing to happen.
    InteractorCharacterModel other;
    Interact(pile(), &other);
    frames.Seconds(0.5);
    EXPECT_EQ(pile().count(), 2);
    EXPECT_TRUE(hands().IsEmpty());

    Eng::LogCapture log;
    EXPECT_EQ(carriers().GetCarrier("Coffee"), nullptr);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Can't find carrier for Coffee"});
}

// A pile behind a lid: a take waits for the lid to open. When another character empties the pile
// meanwhile, the take gets nothing, and its take-out is still finished, so the lid closes again.
TEST_F(ProductTakeOutTest, ATakeFromAPileEmptiedWhileItsLidOpensGetsNothingAndClosesTheLid) {
    Eng::Di::Container& room = *world->room("RoomA")->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer();
    Eng::SceneObject* made = room.InstantiatePrefab(*Eng::Assets::LoadTemplate("tests/idle_arcade/templates/LiddedPile"),
                                                    world->room("RoomA")->transform());
    auto& lidded = *made->GetComponent<LimitedProductStorage>();
    lidded.Add(1);
    Eng::LogCapture log;
    // The order matters: the player's take starts first and waits, then the direct GetOut()
    // removes the single product before the lid is open.
    Interact(lidded);
    ProductView* other = nullptr;
    lidded.GetOut([&](ProductView* p) { other = p; });  // another character's take, its lid already open
    ASSERT_NE(other, nullptr);
    frames.Seconds(0.5);
    EXPECT_TRUE(hands().IsEmpty());
    // A request left at 1 would keep the lid from closing, even though no product was delivered.
    EXPECT_EQ(lidded.getOutRequests(), 0) << "the waiting take finished all the same";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
    (void)other;
}

}  // namespace
