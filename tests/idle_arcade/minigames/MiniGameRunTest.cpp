/*
 * Takes mini games through a whole run: interaction, camera blend, play, exit, blend back and
 * completion. Interacting changes the game state and starts the preparation at once, but play
 * waits for the camera. Exit returns the state to Play at once, while the mini game stays the
 * active one until the camera is back, and that is what refuses a second one. The other tests
 * cover cameras that need no blend, a character that stays shown, the order pop-ups and a product
 * kind without a limit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "game_framework/popups/PopUpsController.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/popups/OrderPopUp.h"
#include "tests/idle_arcade/minigames/MiniGameFixture.h"
#include "tests/idle_arcade/support/TestProducts.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::MiniGameFixture;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class MiniGameRunTest : public MiniGameFixture {};

TEST_F(MiniGameRunTest, AMiniGamePlaysOnlyOnceTheCameraHasBlendedIntoIt) {
    std::vector<std::string> signals;
    auto* hub = &Get<OrvikSignals::SignalHub>();
    // Subscribed before the interaction, because the signal is expected as soon as Interact
    // returns, with no frame in between.
    hub->Get<IASgnl::MiniGameSignals::Play>()->On(
        [&](MiniGameView* v) { signals.push_back("Play " + v->sceneObject()->name()); });
    Interact(holdView());
    EXPECT_EQ(signals, std::vector<std::string>{"Play HoldMiniGame"});
    EXPECT_EQ(state(), "MiniGame");
    EXPECT_TRUE(hold().isPreparing);
    EXPECT_EQ(run().active(), &holdView());

    // The two waits bracket the end of the 0.5 s blend: 0.44 s after the interaction nothing plays
    // yet, at 0.54 s it does.
    frames.Seconds(kBlend - 0.06);
    EXPECT_FALSE(holdView().playing()) << "still blending";
    EXPECT_FALSE(hold().isPlaying);
    // The player is hidden by scaling it to 0, so a scale of 1 means it is still shown.
    EXPECT_EQ(playerScale(), 1);
    EXPECT_FALSE(exitButton().sceneObject()->activeSelf());

    frames.Seconds(0.1);
    EXPECT_TRUE(holdView().playing());
    EXPECT_TRUE(hold().isPlaying);
    EXPECT_FALSE(hold().isPreparing);
    EXPECT_EQ(brain().activeVirtualCamera(), holdView().vCam());
    EXPECT_EQ(playerScale(), 0) << "the player is hidden";
    EXPECT_TRUE(exitButton().sceneObject()->activeSelf());
    EXPECT_TRUE(slider().sceneObject()->activeSelf());
}

TEST_F(MiniGameRunTest, ExitBlendsBackToTheMainCameraAndOnlyThenCompletes) {
    Enter(holdView());
    int completes = 0;
    holdView().onComplete.On([&] { ++completes; });
    Exit();
    EXPECT_FALSE(holdView().playing());
    EXPECT_FALSE(hold().isPlaying);
    EXPECT_EQ(state(), "Play");
    EXPECT_EQ(playerScale(), 1) << "shown as the camera leaves";
    // The same bracket as on the way in: no completion 0.44 s after the exit, exactly one at 0.54
    // s.
    frames.Seconds(kBlend - 0.06);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(run().active(), &holdView()) << "active until the blend back has finished";
    frames.Seconds(0.1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(run().active(), nullptr);
    EXPECT_EQ(brain().activeVirtualCamera(), Get<OrvikCore::Game::VirtualCameraController>().main());
    frames.Seconds(0.5);
    EXPECT_FALSE(exitButton().sceneObject()->activeSelf());
    EXPECT_FALSE(slider().sceneObject()->activeSelf());

    // The button's click was for that play only.
    Eng::LogCapture log;
    // With no mini game active, a handler left on the button could run into the error that
    // StopActive logs in that case; the empty log rules that out.
    Exit();
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

TEST_F(MiniGameRunTest, ASecondMiniGameIsRefusedWhileTheFirstPlaysOrBlendsBack) {
    Eng::LogCapture log;
    Enter(holdView());
    Interact(tapView());
    Exit();
    // Now 0.25 s into the 0.5 s blend back. The first refusal came during play, this one comes
    // after the exit, and both name HoldMiniGame because it is still active.
    frames.Seconds(kBlend / 2);
    Interact(tapView());
    const std::string refused = "Mini game: HoldMiniGame is active. Can't activate another!";
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{refused, refused}));
    EXPECT_FALSE(tap().isPreparing);
    // The exit had already set Play, and the refused interaction must not turn it back to
    // MiniGame.
    EXPECT_EQ(state(), "Play");

    // Brings the time since the exit to 0.75 s, past the blend, so the second mini game is
    // accepted.
    frames.Seconds(kBlend);
    Enter(tapView());
    EXPECT_EQ(state(), "MiniGame");

    Leave();
    run().StopActive();
    EXPECT_EQ(log.Messages(Eng::LogType::Error).back(), "There is not active mini game.");
}

// No camera switch comes for a camera that is already live: the mini game must not wait for one.
TEST_F(MiniGameRunTest, AMiniGameWhoseCameraIsAlreadyLiveStillStartsAndEnds) {
    auto& cameras = Get<OrvikCore::Game::VirtualCameraController>();
    // Makes the mini game's camera live and lets that blend finish, so the interaction below
    // causes no switch.
    cameras.SetActive(holdView().vCam());
    frames.Seconds(kBlend + 0.1);
    Interact(holdView());
    // Two frames instead of a blend's length: a start that waited for a camera switch would not be
    // playing yet.
    frames(2);
    EXPECT_TRUE(holdView().playing());
    EXPECT_EQ(playerScale(), 0);
    Leave();
    EXPECT_EQ(state(), "Play");

    // And back to it while the main camera is live: neither switch waits.
    cameras.SetActiveMain();
    frames.Seconds(kBlend + 0.1);
    Enter(holdView());
    cameras.SetActiveMain();  // someone made the main camera live meanwhile
    frames.Seconds(kBlend + 0.1);
    Exit();
    // The main camera is live already, so the exit has to complete within two frames as well.
    frames(2);
    EXPECT_EQ(run().active(), nullptr);
}

TEST_F(MiniGameRunTest, AMiniGameThatKeepsTheCharacterShownStillPlays) {
    // Set before entering, since the character is hidden at the moment play starts.
    holdView().hideCharacterAtPlay(false);
    Enter(holdView());
    EXPECT_TRUE(hold().isPlaying);
    EXPECT_EQ(playerScale(), 1);
    Leave();
}

// The order pop-up over the mini game gives way to the filling pop-up while the player stands
// there, comes back when the player walks off, and stays away once the mini game starts.
TEST_F(MiniGameRunTest, TheOrderPopUpGivesWayToTheFillingPopUpAndStaysAwayWhileStarting) {
    frames.Seconds(0.5);
    auto* popUps = &Get<OrvikCore::Game::PopUpsController>();
    // Counts by type, so a filling pop-up among the active ones is left out, and so is a reference
    // that gives null.
    auto shownOrders = [&] {
        int n = 0;
        for (const auto& p : popUps->active())
            if (dynamic_cast<OrderPopUp*>(p.Get())) ++n;
        return n;
    };
    ASSERT_NE(hold().orderPopUp(), nullptr);
    EXPECT_NE(tap().orderPopUp(), nullptr);
    EXPECT_EQ(shownOrders(), 2);

    MainCharacterView& player = world->player();
    const Eng::Vector3 at = holdView().transform()->position() + Eng::Vector3(0, 0, -1.4f);
    player.Moving(1);
    player.transform()->SetPosition(at);
    frames(2);
    player.Moving(0);
    // Long enough for the filling pop-up to replace the order, yet short of the fill's end. Moving
    // off below cancels the fill, so no mini game starts on this first visit.
    frames.Seconds(0.2);
    EXPECT_EQ(hold().orderPopUp(), nullptr) << "the filling pop-up shows";
    EXPECT_NE(tap().orderPopUp(), nullptr);
    player.Moving(1);
    player.transform()->SetPosition({0, 0, 0});
    frames(2);
    player.Moving(0);
    frames.Seconds(0.3);
    EXPECT_NE(hold().orderPopUp(), nullptr) << "back once the filling pop-up went";
    EXPECT_EQ(shownOrders(), 2) << "one per mini game";

    player.Moving(1);
    player.transform()->SetPosition(at);
    frames(2);
    player.Moving(0);
    // This time the player stays until the fill ends and the mini game becomes active; the wait is
    // bounded in case it never does.
    ASSERT_TRUE(frames.Until([&] { return run().active() != nullptr; }, 100));
    frames.Seconds(kBlend + 0.3);
    EXPECT_TRUE(holdView().playing());
    EXPECT_EQ(hold().orderPopUp(), nullptr);
    // The order left is the one of the tap mini game, which nobody is playing.
    EXPECT_EQ(shownOrders(), 1);
}

TEST_F(MiniGameRunTest, AProductMiniGameOfAnEndlessKindIsRefusedItsPopUps) {
    Eng::SceneObject* object = Eng::SceneObject::Create("EndlessMiniGame");
    auto* view = object->AddComponent<IdleArcadeTest::TestTapMiniGameView>();
    view->SetDataConfig(IdleArcadeTest::ProductKind("Pistol"));
    // A child scope with its own view binding gives the controller this view of an endless kind
    // instead of the level's tap view, while the rest still comes from the scene's container.
    Eng::Di::Container scope(&world->sceneContainer());
    scope.Bind<IdleArcadeTest::TestTapMiniGameView>().FromInstance(view);
    // Capturing starts before Instantiate, because the error is logged while the controller is
    // being set up.
    Eng::LogCapture log;
    auto* controller = scope.Instantiate<IdleArcadeTest::TestTapMiniGameController>();
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Product mini game could be run only for limited products. Not for infinite!"});
    EXPECT_EQ(controller->orderPopUp(), nullptr);
    view->Prepare();
    EXPECT_TRUE(controller->isPreparing) << "the mini game itself is still driven";
    Eng::SceneObject::Destroy(object);
}

}  // namespace
