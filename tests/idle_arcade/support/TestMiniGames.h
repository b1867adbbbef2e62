#pragma once

#include <memory>
#include <utility>

#include "engine/di/Context.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "idle_arcade/controllers/minigames/ProductFastForwardMiniGameController.h"
#include "idle_arcade/controllers/minigames/ProductTapMiniGameController.h"
#include "idle_arcade/views/minigames/ProductMiniGameView.h"
#include "tests/idle_arcade/support/TestScene.h"

// The two mini games of the mini-game test level, as a game makes its own on the module's bases.
namespace IdleArcadeTest {

// A bench on which a piece slides from one end to the other while the finger is held: one product
// at each end.
class TestHoldMiniGameView : public OrvikSDK::Modules::IdleArcade::ProductMiniGameView {
public:
    Eng::Transform* piece() const { return _piece.Get(); }
    float cycleDuration() const { return _cycleDuration; }
    // For a test: longer cycles measure the speed-up, and the character may stay shown.
    void cycleDuration(float value) { _cycleDuration = value; }
    void hideCharacterAtPlay(bool value) { _hideCharacterAtPlay = value; }
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _piece;
    float _cycleDuration = 1;
};

class TestHoldMiniGameController
    : public OrvikSDK::Modules::IdleArcade::ProductFastForwardMiniGameController<TestHoldMiniGameView> {
public:
    static constexpr float kPieceStart = -0.5f;
    static constexpr float kPieceEnd = 0.5f;

    int made() const { return _completedProductsVirtual; }
    const Eng::Sequence& assembleSequence() const { return _assembleSequence; }

protected:
    void OnPlay() override;
    void OnComplete() override;

private:
    void StartCycle();
    void Made();
};

// A target the player taps: one product per tap on it.
class TestTapMiniGameView : public OrvikSDK::Modules::IdleArcade::ProductMiniGameView {
public:
    Eng::Transform* target() const { return _target.Get(); }
    // For a test of a misconfigured mini game.
    void SetDataConfig(std::shared_ptr<OrvikSDK::Modules::IdleArcade::ProductDataConfig> value) {
        _dataConfig = std::move(value);
    }
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _target;
};

class TestTapMiniGameController : public OrvikSDK::Modules::IdleArcade::ProductTapMiniGameController<TestTapMiniGameView> {
public:
    int taps() const { return _completedProductsVirtual; }

protected:
    void OnPlay() override;
    bool IsCastEnabled() override;
    bool OnCast(const Eng::RaycastHit& hit) override;
};

// The game's side of a mini game, on the test scene's state machine: "MiniGame" while one plays,
// "Play" again once it stops.
class TestMiniGameStateSwitch : public OrvikCore::Game::InSceneController {
public:
    TestStateMachine* stateMachine = nullptr;
    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        InSceneController::Inject(in);
        in(stateMachine);
    }
};

// On the mini-game test level: the mini games and their controllers, the HUD's exit button and
// progress slider, a ray cast catcher for the taps and the state switch.
class TestMiniGamesInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace IdleArcadeTest
