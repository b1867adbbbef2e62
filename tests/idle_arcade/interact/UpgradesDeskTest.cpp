/*
 * Follows the upgrades desk from the permission to use it to a purchase. A stop in front of the
 * desk starts a fill, and its end opens the dialog and pauses the game; buying there spends soft
 * currency and raises what the hands can carry, and hiding the dialog ends both the window's run
 * and the pause. The tests find dialogs by searching the scenes and compare them with the state of
 * the window and pause controllers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphic.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"
#include "game_framework/upgrades/UpgradesDialog.h"
#include "game_framework/upgrades/UpgradesWindowController.h"
#include "game_framework/upgrades/elements/BuyButtonElementUpv.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/carrying/MainCharacterHandsNarrowProductsCarrier.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/interact/UpgradesInteractItem.h"
#include "tests/idle_arcade/support/WorldFixture.h"
#include "tests/support/SceneSearch.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using OrvikCore::Game::UpgradesDialog;

// A character that interacts but is not the player, as an assistant is.
class OtherInteractorView : public InteractorCharacterView {};

// The start room's upgrades desk offers the "Desk" group ("HandsCapacity", "PistolBoxSpeed")
// under the caption "Upgrades".
class UpgradesDeskTest : public IdleArcadeTest::WorldFixture {
protected:
    // The base SetUp goes first because it provides the world used below. Without gravity the
    // player's body is not pulled down from where a test puts it.
    void SetUp() override {
        WorldFixture::SetUp();
        world->player().rigidbody()->useGravity = false;
        windows = world->sceneContainer().Resolve<OrvikCore::Game::UpgradesWindowController>();
    }
    // Looked up anew on each call and dereferenced unchecked, so the level must contain an object
    // of this name with this component.
    UpgradesInteractItem& desk() const { return *world->Find("UpgradesDesk")->GetComponent<UpgradesInteractItem>(); }
    InteractorCharacterModel* me() const { return world->playerContainer().Resolve<InteractorCharacterModel>(); }
    // The player runs to the front of the desk and stops there.
    void StandByTheDesk() {
        // The order matters: the player is moved while running, two frames let the sensor meet the
        // desk, and only then does the stop start the fill.
        world->player().Moving(1);
        world->player().transform()->SetPosition({-2.6f, 0, 9});
        frames(2);
        world->player().Moving(0);
    }
    static std::vector<UpgradesDialog*> Dialogs() { return TestSupport::AllInScenes<UpgradesDialog>(); }

    OrvikCore::Game::UpgradesWindowController* windows = nullptr;
};

TEST_F(UpgradesDeskTest, OnlyThePlayerMayUseTheDeskAtTheStoragesPriority) {
    EXPECT_EQ(desk().priority(), 1000);
    EXPECT_FALSE(desk().instant()) << "the window opens after a fill";
    EXPECT_TRUE(desk().CanInteract(me()));

    // Three refusals follow: a model with no view set, a view that is not the player's, and no
    // model at all.
    InteractorCharacterModel noView;
    EXPECT_FALSE(desk().CanInteract(&noView));
    Eng::SceneObject* other = Eng::SceneObject::Create("Assistant");
    InteractorCharacterModel assistant;
    assistant.view = other->AddComponent<OtherInteractorView>();
    EXPECT_FALSE(desk().CanInteract(&assistant));
    EXPECT_FALSE(desk().CanInteract(nullptr));
}

// After the 1 s fill the paused window shows the desk's group under its caption; a purchase there
// raises the hands' capacity; closed, it stays closed while the player stands on.
TEST_F(UpgradesDeskTest, StandingByTheDeskOpensItsUpgradesWindowAfterTheFill) {
    Eng::LogCapture log;
    // The check for 950 after the purchase pins the price of the first HandsCapacity step at 50
    // out of this 1000.
    world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>()->earned(1000);
    StandByTheDesk();
    frames.Seconds(0.8);
    EXPECT_TRUE(Dialogs().empty()) << "not before the fill ends";
    // At 0.8 s the 1 s fill is still running. The wait for its end is bounded, so a window that
    // never opens fails the test here instead of hanging it.
    ASSERT_TRUE(frames.Until([] { return !Dialogs().empty(); }, 60));
    frames.Seconds(0.6);
    // Counted again 0.6 s after the first dialog appeared, which would also catch a second one;
    // front() below relies on there being one.
    ASSERT_EQ(Dialogs().size(), 1u);
    UpgradesDialog& dialog = *Dialogs().front();
    EXPECT_TRUE(windows->isRunning());
    EXPECT_TRUE(world->sceneContainer().Resolve<OrvikCore::Game::PauseController>()->paused());
    ASSERT_NE(dialog.txtCaption(), nullptr);
    EXPECT_EQ(dialog.txtCaption()->text, "Upgrades");
    ASSERT_EQ(dialog.propertyViews().size(), 2u);
    EXPECT_EQ(dialog.propertyViews()[0]->model()->id(), "HandsCapacity");
    EXPECT_EQ(dialog.propertyViews()[1]->model()->id(), "PistolBoxSpeed");

    auto& hands = *world->Find("HandsCarrier")->GetComponent<MainCharacterHandsNarrowProductsCarrier>();
    EXPECT_EQ(hands.capacity(), 3);
    // View 0 is HandsCapacity, as checked above, so this purchase takes the capacity from 3 to 4.
    dialog.propertyViews()[0]->sceneObject()->GetComponentInChildren<OrvikCore::Game::BuyButtonElementUpv>(true)->Buy();
    EXPECT_EQ(hands.capacity(), 4);
    EXPECT_EQ(world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>()->earned(), 950);

    dialog.Hide();
    frames.Seconds(1);
    EXPECT_FALSE(windows->isRunning());
    EXPECT_FALSE(world->sceneContainer().Resolve<OrvikCore::Game::PauseController>()->paused());
    // Twice the length of the fill: had the desk started again for the standing player, a new
    // dialog would be open by now.
    frames.Seconds(2);
    EXPECT_TRUE(Dialogs().empty()) << "used once per stop";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
