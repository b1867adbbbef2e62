#include "idle_arcade/controllers/scene/DropAllController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/views/scene/DropAllTrigger.h"
#include "idle_arcade/views/ui/ButtonDropAll.h"
#include "tests/idle_arcade/carrying/CarryingFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

class DropAllControllerTest : public IdleArcadeTest::CarryingFixture {
protected:
    DropAllController& dropAll() const { return *world->sceneContainer().Resolve<DropAllController>(); }
    ButtonDropAll& button() const { return *world->Find("DropAllButton")->GetComponent<ButtonDropAll>(); }
    // Fully there: on, opaque and at full size.
    bool Shown() const {
        return button().sceneObject()->activeSelf() && button().group()->alpha == 1 &&
               button().transform()->localScale().x > 0.99f;
    }
    bool Gone() const { return !button().sceneObject()->activeSelf() && button().group()->alpha == 0; }
    // A left click on the button, as the event system delivers it.
    void Click() const {
        Eng::PointerEventData e;
        button().GetComponent<Eng::Button>()->OnPointerClick(e);
    }
    // Two billets of the pile in the hands, announced.
    void CarryTwoBillets() {
        pile().Add(2);
        for (int i = 0; i < 2; ++i) {
            Interact(pile());
            frames.Seconds(0.5);
        }
        ASSERT_EQ(hands().products().size(), 2u);
    }
};

TEST_F(DropAllControllerTest, TheButtonComesWhileThePlayerCarriesAndItsClickPutsTheProductsBackIntoTheirPile) {
    Eng::LogCapture log;
    EXPECT_TRUE(Gone()) << "hidden at start";
    amounts().SetAmount("Billet", 5);
    CarryTwoBillets();
    frames.Seconds(0.6);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(button().interactable());

    std::vector<std::string> road;
    sceneHub().Get<IASgnl::Misc::DropAll>()->On([&] {
        road.push_back("Misc.DropAll with " + std::to_string(hands().products().size()) + " carried, " +
                       std::to_string(pile().count()) + " piled");
    });
    Click();
    EXPECT_EQ(road, std::vector<std::string>{"Misc.DropAll with 0 carried, 2 piled"});
    EXPECT_EQ(amounts().GetAmount("Billet"), 5) << "nothing given out: the amount is unchanged";
    EXPECT_FALSE(button().interactable()) << "no second click while it fades";
    frames.Seconds(0.3);
    EXPECT_TRUE(Gone());
    EXPECT_FALSE(dropAll().isButtonShown()) << "the change that followed found nothing carried";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());

    // Carrying again brings it back.
    Interact(pile());
    frames.Seconds(1);
    EXPECT_TRUE(Shown());
}

// A tutorial keeps the button away; once allowed again, it comes only after a change that finds
// nothing carried and then one that finds something.
TEST_F(DropAllControllerTest, WhileNotAllowedTheButtonStaysAwayAndComesBackOnlyAfterTheHandsWereEmpty) {
    dropAll().allowedToShowButton = false;
    CarryTwoBillets();
    frames.Seconds(0.6);
    EXPECT_TRUE(Gone());

    dropAll().allowedToShowButton = true;
    pile().Add(1);
    Interact(pile());  // shown for the first time now
    frames.Seconds(1);
    ASSERT_TRUE(Shown());
    dropAll().allowedToShowButton = false;
    dropAll().OnChange();
    frames.Seconds(0.3);
    EXPECT_TRUE(Gone());
    EXPECT_TRUE(dropAll().isButtonShown());

    dropAll().allowedToShowButton = true;
    pile().Add(1);
    Interact(pile());
    frames.Seconds(1);
    EXPECT_TRUE(Gone()) << "still counted as shown: carrying more changes nothing";
    hands().DropAll();
    frames.Seconds(0.1);
    Interact(pile());
    frames.Seconds(1);
    EXPECT_TRUE(Shown());
}

// Walking into a drop-all trigger drops what the player carries; the player's reach sensor and
// other bodies do not.
TEST_F(DropAllControllerTest, ThePlayersBodyWalkingIntoADropAllTriggerDropsEverything) {
    Eng::SceneObject* zone = Eng::SceneObject::Create("DropZone");
    zone->transform()->SetParent(world->level()->transform(), false);
    zone->transform()->SetPosition({0, 0, 9});
    auto* box = zone->AddComponent<Eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {1, 2, 1};
    zone->AddComponent<DropAllTrigger>();
    world->sceneContainer().InjectSceneObject(*zone);
    world->player().rigidbody()->useGravity = false;
    CarryTwoBillets();
    int drops = 0;
    sceneHub().Get<IASgnl::Misc::DropAll>()->On([&] { ++drops; });

    world->player().transform()->SetPosition({0, 0, 7.3f});  // the sensor reaches in, the body does not
    frames(3);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(hands().products().size(), 2u);
    world->player().transform()->SetPosition({0, 0, 9});
    frames(3);
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(hands().IsEmpty());
    EXPECT_EQ(pile().count(), 2);
}

// With drop-all off the scene has no controller, and triggers do nothing.
TEST_F(DropAllControllerTest, WithDropAllOffThereIsNoControllerAndTriggersDoNothing) {
    InteractSettings::def().enableDropAll = false;
    Reload();
    EXPECT_EQ(world->sceneContainer().TryResolve<DropAllController>(), nullptr);
    Eng::SceneObject* zone = Eng::SceneObject::Create("DropZone");
    zone->transform()->SetParent(world->level()->transform(), false);
    auto* trigger = zone->AddComponent<DropAllTrigger>();
    world->sceneContainer().InjectSceneObject(*zone);
    CarryTwoBillets();
    trigger->OnTriggerEnter(world->player().bodyCollider());
    EXPECT_EQ(hands().products().size(), 2u);
}

}  // namespace
