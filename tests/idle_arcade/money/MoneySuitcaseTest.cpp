/*
 * Checks the life of a money suitcase: hidden at first, it counts down play time, shows itself,
 * and when used opens a reward dialog over the paused game. Taking the reward, by the continue
 * button or by a video watched to its end, raises the player's money and hides the suitcase, while
 * closing the dialog leaves it shown. The controller joins the parts, holding the model and the
 * view and running the dialog. Tests either walk the player up to the suitcase or start the dialog
 * through the controller. Waits around an open dialog are counted in frames, because game time
 * stands still under it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/properties/IsTutorialActiveRuntimeProperty.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "idle_arcade/controllers/object/MoneySuitcaseController.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/models/MoneySuitcaseModel.h"
#include "idle_arcade/ui/SoftCurrencyRewardDialog.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/money/MoneySuitcaseInteractItem.h"
#include "idle_arcade/views/money/MoneySuitcaseView.h"
#include "tests/game_framework/ads/AdsTestSupport.h"
#include "tests/idle_arcade/support/WorldFixture.h"
#include "tests/support/BindingDump.h"
#include "tests/support/SceneSearch.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// The test level's suitcase in the start room: every 60 s of play, a reward of 150 (the reward
// curve at level 1).
class MoneySuitcaseTest : public IdleArcadeTest::WorldFixture {
protected:
    static constexpr int kReward = 150;

    // The controller lives in the suitcase's own container, so it is resolved through that
    // object's context, and the view and item are reached from it. The pointers hold for this
    // world only: after a restart they have to be looked up again.
    void SetUp() override {
        WorldFixture::SetUp();
        money = world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
        auto* context = world->Find("MoneySuitcase")->GetComponent<Eng::Di::SceneObjectContext>();
        controller = context->GetContainer()->Resolve<MoneySuitcaseController>();
        view = controller->view;
        item = view->GetComponent<MoneySuitcaseInteractItem>();
        world->player().rigidbody()->useGravity = false;
    }
    int Money() const { return static_cast<int>(money->total()); }
    // Searches the scenes on each call instead of keeping a pointer, so null means that no dialog
    // was found, both before one opens and after it has gone.
    static SoftCurrencyRewardDialog* Dialog() {
        std::vector<SoftCurrencyRewardDialog*> found = TestSupport::AllInScenes<SoftCurrencyRewardDialog>();
        return found.empty() ? nullptr : found.front();
    }
    // A shortcut past the countdown and the walk. The result is null when no dialog came up within
    // 30 frames, so a caller has to check it before use.
    SoftCurrencyRewardDialog* OpenDialog() {
        view->Show();
        controller->RunDialog();
        frames.Until([] { return Dialog() != nullptr; }, 30);
        frames(5);  // on screen
        return Dialog();
    }
    static OrvikCore::Game::PauseController& Pause() {
        return *Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<OrvikCore::Game::PauseController>();
    }
    // The click goes through the button's own handler, so the button's state has its say; the
    // checks that a second click grants nothing rely on this.
    static void Click(Eng::Button* button) {
        Eng::PointerEventData e;
        e.button = Eng::InputButton::Left;
        button->OnPointerClick(e);
    }
    // Game time: the clock stands while a dialog pauses the game.
    void PlaySeconds(double seconds) { frames.Seconds(seconds); }

    OrvikCore::Game::PlayerSoftCurrencyCollectModel* money = nullptr;
    MoneySuitcaseController* controller = nullptr;
    MoneySuitcaseView* view = nullptr;
    MoneySuitcaseInteractItem* item = nullptr;
};

TEST_F(MoneySuitcaseTest, ItsInstallerBindsTheViewTheModelForTheControllerAloneAndTheController) {
    Eng::Di::Container& c = *world->Find("MoneySuitcase")->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer();
    // The controller is also bound as ITickable, which is how its countdown advances, and eagerly,
    // so it counts without having been asked for first.
    EXPECT_EQ(TestSupport::DumpBindings(c),
              (std::vector<std::string>{
                  "MoneySuitcaseView as MoneySuitcaseView instance lazy",
                  "MoneySuitcaseModel as MoneySuitcaseModel instance lazy",
                  "MoneySuitcaseController as MoneySuitcaseController, ITickable single eager",
              }));
    EXPECT_EQ(c.TryResolve<MoneySuitcaseModel>(), nullptr) << "given to the controller only";
    // Read through the controller, as the container itself does not hand out the model.
    EXPECT_EQ(controller->model->appearRate, 60);
    EXPECT_EQ(controller->model->rewardAmountLevel, 1);
    EXPECT_EQ(controller->model->reward(), kReward);
    EXPECT_EQ(view, world->Find("Suitcase")->GetComponent<MoneySuitcaseView>()) << "the view under the installer";
}

TEST_F(MoneySuitcaseTest, ItStartsHiddenAndShowsAfterItsRateOfPlayButNotWhileATutorialRunsOrWhileShown) {
    EXPECT_FALSE(view->isActive);
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0);
    EXPECT_FALSE(item->CanInteract(world->playerContainer().Resolve<InteractorCharacterModel>()));

    auto* tutorial = world->sceneContainer().Resolve<OrvikCore::Game::IsTutorialActiveRuntimeProperty>();
    // Only the address matters: it names the holder of the tutorial flag, so Off has to get the
    // same one as On.
    const int owner = 0;
    tutorial->On(&owner);
    // 70 s would be enough to show it at a rate of 60 s. Since none of it counts, the full wait
    // remains afterwards: 59.9 s is just short, and 0.12 s more makes 60.02.
    PlaySeconds(70);
    EXPECT_FALSE(view->isActive) << "no count while a tutorial runs";
    tutorial->Off(&owner);
    PlaySeconds(59.9);
    EXPECT_FALSE(view->isActive);
    PlaySeconds(0.12);
    EXPECT_TRUE(view->isActive);
    EXPECT_TRUE(item->CanInteract(world->playerContainer().Resolve<InteractorCharacterModel>()));

    PlaySeconds(100);
    EXPECT_FLOAT_EQ(controller->countdown(), 60) << "no count while shown";
    // The 100 s spent shown left the countdown at its full 60, so the wait after hiding is again
    // 59.9 s and then 0.12 s.
    view->Hide();
    PlaySeconds(59.9);
    EXPECT_FALSE(view->isActive);
    PlaySeconds(0.12);
    EXPECT_TRUE(view->isActive) << "60 s of play after it was hidden";
}

TEST_F(MoneySuitcaseTest, ShowingSpinsItInAndOpensTheLidHidingClosesAndShrinksItOnItsPlace) {
    Eng::Transform* lid = view->top();
    // Measured from the open pose, so the angle is large while the lid is closed and near 0 once
    // it is open.
    auto lidAngle = [&] {
        return Eng::Quaternion::Angle(lid->localRotation(), Eng::Quaternion::Euler(view->openAngles()));
    };
    view->Show();
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    // The checks fall at 0.3, 0.6 and 1.6 s after Show: first the spin is under way with the lid
    // still closed, then full size is reached, and at last the turns are done. A whole number of
    // turns ends at the starting rotation, so it compares equal to identity.
    frames.Seconds(0.3);
    EXPECT_GT(Eng::Quaternion::Angle(view->transform()->localRotation(), Eng::Quaternion::identity), 1) << "spinning";
    EXPECT_GT(lidAngle(), 100) << "closed until 0.7 s";
    frames.Seconds(0.3);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1);
    frames.Seconds(1);
    EXPECT_LT(Eng::Quaternion::Angle(view->transform()->localRotation(), Eng::Quaternion::identity), 0.5f)
        << "four whole turns";
    EXPECT_LT(lidAngle(), 0.5f) << "open";

    view->Hide();
    // Hiding a suitcase that is already on its way out must change nothing: shrinking begins at
    // 0.4 s, so the scale is still 1 at 0.3 s and is 0 by 1 s.
    view->Hide();
    frames.Seconds(0.3);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1) << "it shrinks from 0.4 s";
    frames.Seconds(0.7);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0);
    EXPECT_LT(Eng::Quaternion::Angle(lid->localRotation(), Eng::Quaternion::Euler(view->closedAngles())), 0.5f);
    EXPECT_TRUE(view->sceneObject()->activeSelf()) << "it stays at scale 0";
    EXPECT_FALSE(view->isActive);
}

// The player walks up to the shown suitcase: after the fill its reward dialog opens over the paused
// game; taking the reward grants it once, and the suitcase goes.
TEST_F(MoneySuitcaseTest, WalkingUpToTheShownSuitcaseOpensItsDialogAndTakingTheRewardGrantsItOnce) {
    Eng::LogCapture log;
    view->Show();
    world->player().Moving(1);
    // 0.9 units to the side is near enough to use the suitcase. The player then stops, and the
    // fill runs while it stands there.
    world->player().transform()->SetPosition(view->transform()->position() + Eng::Vector3(-0.9f, 0, 0));
    frames(2);
    world->player().Moving(0);
    ASSERT_TRUE(frames.Until([] { return Dialog() != nullptr; }, 120));
    SoftCurrencyRewardDialog& dialog = *Dialog();
    frames(30);
    EXPECT_TRUE(Pause().paused());
    EXPECT_EQ(dialog.rvPlacementName, "MoneySuitcase");
    EXPECT_EQ(dialog.txtReward()->text, "+150");
    // With a multiplier of 1 the multiplied reward is 150 * 1, the same as the plain one.
    EXPECT_EQ(dialog.txtRewardMultiplied()->text, "+150");
    EXPECT_EQ(dialog.txtMultiplier()->text, "x1");

    Eng::Button* take = dialog.rvOfferPanel()->btnContinue();
    Click(take);
    // The grant happens within the click, before another frame runs, and the button is switched
    // off with it. The second click therefore finds nothing left to grant.
    EXPECT_EQ(Money(), kReward);
    EXPECT_FALSE(take->interactable());
    Click(take);
    EXPECT_EQ(Money(), kReward);
    // Once the dialog has gone, dialog and take refer to something that no longer exists, so
    // nothing below uses them.
    frames(60);
    EXPECT_EQ(Dialog(), nullptr) << "hidden and gone";
    EXPECT_FALSE(Pause().paused());
    EXPECT_FALSE(view->isActive);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());

    Restart();
    // The money member still points into the world before the restart, so the model is resolved
    // anew instead of calling Money().
    EXPECT_EQ(static_cast<int>(world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>()->total()),
              kReward)
        << "the reward is saved";
}

struct VideoCase {
    const char* name;
    bool available;
    bool earned;
    int granted;
};

// The video grants what the continue button grants (the multiplier is 1) and only when it was
// watched to the end; no video, or one skipped, leaves the dialog open and the suitcase shown.
TEST_F(MoneySuitcaseTest, TheVideoGrantsTheSameRewardOnlyWhenEarnedAndNeverTwice) {
    const std::vector<VideoCase> cases = {
        {"earned", true, true, kReward},
        {"skipped", true, false, 0},
        {"no video", false, false, 0},
    };
    // Declared outside the loop so that it outlives each dialog that is given its address.
    AdsTest::StubRVRunner rv;
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoftCurrencyRewardDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->rvRunner = &rv;
        rv.ready = c.available;
        // Money carries over between the cases, so a grant is measured as a difference: from 0 to
        // 150 in the first case, then 150 unchanged in the other two.
        const int before = Money();
        int successes = 0;
        // The callback refers to a local of this round. That holds because both branches below
        // wait until the dialog has gone before the round ends.
        dialog->onSuccess.On([&] { ++successes; });
        Click(dialog->rvOfferPanel()->btnRV());
        // The close signal is sent for the watched and the skipped video alike, so the Earn before
        // it is what decides about the reward. Without a video nothing was started, and no signal
        // follows.
        if (c.available) {
            if (c.earned) rv.Earn(1);
            rv.result.onClose.Dispatch();
        }
        EXPECT_EQ(Money() - before, c.granted);
        EXPECT_EQ(successes, c.granted > 0 ? 1 : 0);
        if (c.granted > 0) {
            Click(dialog->rvOfferPanel()->btnContinue());
            EXPECT_EQ(Money() - before, c.granted) << "granted once";
            frames(60);
            EXPECT_EQ(Dialog(), nullptr);
            EXPECT_FALSE(view->isActive);
        } else {
            frames(30);
            EXPECT_EQ(Dialog(), dialog) << "the dialog stays open";
            Click(dialog->btnClose());
            frames(60);
            EXPECT_EQ(Dialog(), nullptr);
            EXPECT_TRUE(view->isActive) << "closed without a reward, the suitcase stays";
        }
        // Needed after the rounds without a reward, where the suitcase is still shown; after a
        // grant it is hidden already. The frames let the closing play before the next Show.
        view->Hide();
        frames(60);
    }
}

}  // namespace
