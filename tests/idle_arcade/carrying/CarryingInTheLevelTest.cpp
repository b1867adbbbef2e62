/*
 * Plays carrying end to end: the player is moved in front of a storage, and the interaction loop,
 * not the test, starts and ends the takes. StandBy() and WalkAway() change position while the
 * player counts as moving and then stop, after which frames are run and hands, pile, lid and
 * pop-ups are inspected. The last test leaves the loop out and drives the pile's interact item
 * directly, switching it from repeatable to continued.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/views/storages/ProductStorageInteractItem.h"
#include "tests/idle_arcade/carrying/CarryingFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// The player walks up to the start room's storages and the interaction loop does the rest.
class CarryingInTheLevelTest : public IdleArcadeTest::CarryingFixture {
protected:
    void SetUp() override {
        CarryingFixture::SetUp();
        // The tests place the player by hand at height 0, and gravity would be free to pull the
        // body away from that spot.
        world->player().rigidbody()->useGravity = false;
        popUps = world->sceneContainer().Resolve<OrvikCore::Game::PopUpsController>();
    }
    // Runs to the spot in front of the storage at x and stops there.
    void StandBy(float x) {
        // The move is made with the player flagged as moving and two frames are run before the
        // stop, so the loop sees a walk followed by a halt instead of a sudden jump at rest.
        world->player().Moving(1);
        world->player().transform()->SetPosition({x, 0, 4.6f});
        frames(2);
        world->player().Moving(0);
    }
    void WalkAway() {
        // The same sequence as StandBy(), but it ends at x = 0, midway between the box's spot at
        // -2 and the pile's at 2.
        world->player().Moving(1);
        world->player().transform()->SetPosition({0, 0, 2});
        frames(2);
        world->player().Moving(0);
    }
    // Counts what is on screen now, in contrast to CountMax(), which counts signals since it was
    // subscribed. The cast skips pop-ups that are not text.
    int MaxNotices() const {
        int n = 0;
        for (const auto& ref : popUps->active())
            if (auto* p = dynamic_cast<OrvikCore::Game::TextPopUpView*>(ref.Get()); p && p->id() == "Max") ++n;
        return n;
    }
    // Closed means within one degree of the unrotated pose, so a lid still swinging counts as
    // open.
    bool LidClosed() const {
        return Eng::Quaternion::Angle(world->Find("Lid")->transform()->localRotation(), Eng::Quaternion::identity) < 1;
    }

    OrvikCore::Game::PopUpsController* popUps = nullptr;
};

TEST_F(CarryingInTheLevelTest, AtTheEndlessBoxTheHandsFillToThreeWithOneMaxNoticeAndWalkingAwayClosesTheLid) {
    frames.Seconds(1.2 - Eng::Time::time());  // "Max" notices start after the first second
    int* max = CountMax();
    int mostNotices = 0;
    StandBy(-2);
    // Sampled after each frame because a notice may be gone by the end; the peak shows whether two
    // were ever visible together.
    for (int i = 0; i < 150; ++i) {
        frames(1);
        mostNotices = std::max(mostNotices, MaxNotices());
    }
    EXPECT_EQ(hands().products().size(), 3u);
    for (ProductView* p : hands().products()) EXPECT_EQ(p->id(), "Pistol");
    EXPECT_EQ(*max, 1);
    EXPECT_EQ(mostNotices, 1) << "one Max notice over the player's hands";
    EXPECT_FALSE(LidClosed()) << "open while the player stands there";

    WalkAway();
    frames.Seconds(0.3);
    EXPECT_TRUE(LidClosed());
    // No take-out request may remain on the box once the player has left.
    EXPECT_EQ(box().getOutRequests(), 0);
    EXPECT_EQ(hands().products().size(), 3u) << "the hands keep what they took";
}

TEST_F(CarryingInTheLevelTest, ARepeatablePileGivesOneProductPerRepeatAndDropAllSendsEachHome) {
    pile().Add(5);
    std::vector<float> takes;
    // Subscribed after Add(5), so that the stocking itself is not recorded as a take.
    pile().onChange.On([&] { takes.push_back(Eng::Time::time()); });
    StandBy(2);
    ASSERT_TRUE(frames.Until([&] { return takes.size() == 3; }, 300));
    const float cycle = InteractSettings::def().repeatTimeout + pile().interactItem()->interactTimeout();
    EXPECT_NEAR(takes[1] - takes[0], cycle, 0.05f) << "the repeat pause, then a new fill";
    EXPECT_NEAR(takes[2] - takes[1], cycle, 0.05f);
    // Leaves the player standing there for another second with full hands; 5 - 3 = 2 billets must
    // remain in the pile.
    frames.Seconds(1);
    EXPECT_EQ(hands().products().size(), 3u) << "full: the pile's item goes on, the hands take no more";
    EXPECT_EQ(pile().count(), 2);

    WalkAway();
    // Swaps one of the three billets for a pistol. The drop then returns two billets, 2 + 2 = 4,
    // while the removed one stays out, and the pistol shows that another storage gets its own
    // product back.
    ProductView* billet = hands().products()[0];
    hands().GetOut(billet);
    ProductView* pistol = box().Create();
    hands().Add(pistol, false);
    sceneHub().Get<IASgnl::GraduallyPayingSignals::Run>()->Dispatch();
    EXPECT_TRUE(hands().IsEmpty());
    EXPECT_EQ(pile().count(), 4) << "the carried billets are back on their pile";
    EXPECT_FALSE(pistol->sceneObject()->activeSelf()) << "the pistol is back in its box";
    (void)billet;
}

TEST_F(CarryingInTheLevelTest, TheItemOfAnEmptyPileCannotBeUsedAndThatOfAnEndlessBoxAlwaysCan) {
    ProductStorageInteractItem& pileItem = *pile().interactItem();
    EXPECT_EQ(pileItem.priority(), 1000);
    EXPECT_FALSE(pileItem.CanInteract(me()));
    pile().Add(1);
    EXPECT_TRUE(pileItem.CanInteract(me()));
    EXPECT_TRUE(box().interactItem()->CanInteract(me()));

    // A continued take-out from a pile of 2 with room for 5 takes both, one delay apart, and ends.
    pile().Add(1);
    // Switched from one product per interaction to a run that goes on until stopped or out of
    // stock or room.
    pileItem.repeatable(false);
    pileItem.continued(true);
    // The fixed capacity takes effect once the value provider is switched off. Five places for two
    // billets make the empty pile, not full hands, end the run.
    hands().useValueProviderForCapacity(false);
    hands().SetStaticCapacity(5);
    std::vector<float> takes;
    pile().onChange.On([&] { takes.push_back(Eng::Time::time()); });
    pileItem.Interact(me());
    frames.Seconds(1);
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_NEAR(takes[1] - takes[0], pile().gettingOutDelay(), 0.021f);
    EXPECT_EQ(hands().products().size(), 2u);
    EXPECT_FALSE(pileItem.CanInteract(me()));
    // The stop comes after the run has already ended, and the request count must still come out at
    // zero.
    pileItem.StopInteraction(me());
    EXPECT_EQ(pile().getOutRequests(), 0);
}

}  // namespace
