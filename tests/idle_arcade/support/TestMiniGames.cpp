/*
 * Two small mini games that make products, one by timed cycles and one by taps on a target. Both
 * add to the products controller, count what they made and show the maximum once no more fit. The
 * state switch follows the play and stop signals with the game's state machine, and the installer
 * binds the views found in the scene together with their controllers.
 */
#include "tests/idle_arcade/support/TestMiniGames.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "idle_arcade/signals/IASgnl.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/input/CastEventCatcher.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(TestHoldMiniGameView);
ENG_REGISTER_TYPE(TestTapMiniGameView);
ENG_REGISTER_TYPE(TestMiniGamesInstaller);

using namespace OrvikSDK::Modules::IdleArcade;
using OrvikCore::Tools::Extensions::ContainerExtensions;

void TestHoldMiniGameView::Fields(Eng::FieldVisitor& v) {
    ProductMiniGameView::Fields(v);
    v.Field("_piece", _piece);
    v.Field("_cycleDuration", _cycleDuration);
}

void TestHoldMiniGameController::OnPlay() {
    ProductFastForwardMiniGameController::OnPlay();
    // With no room left at the start no cycle begins, so nothing is made beyond the maximum.
    if (IsMaxAmount()) ShowMax();
    else StartCycle();
}

void TestHoldMiniGameController::StartCycle() {
    Eng::Transform* piece = miniGame->piece();
    // Only x goes back to the start; y and z keep the values set in the scene.
    piece->SetLocalPosition({kPieceStart, piece->localPosition().y, piece->localPosition().z});
    // The move is linear, so the piece's place matches the share of the cycle done. Manual update
    // means the sequence advances only when it is driven explicitly, not by itself each frame, and
    // the link ends it with the mini game's object.
    _assembleSequence =
        Eng::Tweens::NewSequence()
            .Append(Eng::Tweens::LocalMoveX(piece, kPieceEnd, miniGame->cycleDuration()).SetEase(Eng::Ease::Linear))
            .AppendCallback([this] { Made(); })
            .SetUpdate(Eng::UpdateType::Manual)
            .SetLink(miniGame->sceneObject());
}

void TestHoldMiniGameController::Made() {
    // This runs as the last step of the sequence itself, so the handle is cleared before
    // StartCycle may store a new one.
    _assembleSequence = {};
    progressSlider->value(1);
    productsController->Add(id(), 1, true);
    ++_completedProductsVirtual;
    // Asked after the product was added. With room for two more, the first cycle starts another
    // and the second shows the maximum.
    if (IsMaxAmount()) ShowMax();
    else StartCycle();
}

void TestHoldMiniGameController::OnComplete() {
    ProductFastForwardMiniGameController::OnComplete();
    Eng::Transform* piece = miniGame->piece();
    piece->SetLocalPosition({kPieceStart, piece->localPosition().y, piece->localPosition().z});
}

void TestTapMiniGameView::Fields(Eng::FieldVisitor& v) {
    ProductMiniGameView::Fields(v);
    v.Field("_target", _target);
}

void TestTapMiniGameController::OnPlay() {
    ProductTapMiniGameController::OnPlay();
    if (IsMaxAmount()) {
        ShowMax();
        return;
    }
    EnableCast();
}

// Asked again here because the maximum can be reached during play; from then on taps are off
// although the game still runs.
bool TestTapMiniGameController::IsCastEnabled() { return isPlaying && !IsMaxAmount(); }

bool TestTapMiniGameController::OnCast(const Eng::RaycastHit& hit) {
    // A hit on anything but the target is reported as not handled and makes nothing.
    if (hit.transform() != miniGame->target()) return false;
    productsController->Add(id(), 1, true);
    ++_completedProductsVirtual;
    if (IsMaxAmount()) ShowMax();
    return true;
}

void TestMiniGameStateSwitch::Construct() {
    InSceneController::Construct();
    // The view that sent the signal is ignored: either mini game leads to the same state, and
    // stopping leads back to Play.
    hub->Get<IASgnl::MiniGameSignals::Play>()->On(
        [this](MiniGameView*) { stateMachine->SetState<IdleArcadeTest::MiniGame>(); });
    hub->Get<IASgnl::MiniGameSignals::Stop>()->On(
        [this](MiniGameView*) { stateMachine->SetState<IdleArcadeTest::Play>(); });
}

void TestMiniGamesInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // The true argument includes inactive objects, so views and HUD parts that are hidden at
    // install time are found too.
    c.Bind<ButtonExitMiniGame>().FromComponentInHierarchy(true).AsSingle();
    c.Bind<FastForwardMiniGameProgressSlider>().FromComponentInHierarchy(true).AsSingle();
    c.Bind<TestHoldMiniGameView>().FromComponentInHierarchy(true).AsSingle();
    c.Bind<TestTapMiniGameView>().FromComponentInHierarchy(true).AsSingle();
    ContainerExtensions::BindInterfacesAndBaseTo<OrvikCore::Tools::CastEventCatcher, OrvikCore::Tools::RayCastEventCatcher>(
        c)
        .AsSingle();
    ContainerExtensions::BindDefault<TestHoldMiniGameController>(c);
    ContainerExtensions::BindDefault<TestTapMiniGameController>(c);
    ContainerExtensions::BindDefault<TestMiniGameStateSwitch>(c);
}

}  // namespace IdleArcadeTest
