#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/scene/SceneStateHandler.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/statemachine/State.h"
#include "game_framework/statemachine/StateMachine.h"
#include "signals_toolkit/input/EventCatcher.h"

#include <string>

// The gameplay scene of the module's tests, as a game composes its own: the framework's scene
// bindings, a four-state machine and a handler that switches the collected controllers by state.
namespace IdleArcadeTest {

class Start : public OrvikCore::Game::State {
public:
    std::string id() const override { return "Start"; }
};
class Play : public OrvikCore::Game::State {
public:
    std::string id() const override { return "Play"; }
};
class MiniGame : public OrvikCore::Game::State {
public:
    std::string id() const override { return "MiniGame"; }
};
class End : public OrvikCore::Game::State {
public:
    std::string id() const override { return "End"; }
};

class TestStateMachine : public OrvikCore::Game::StateMachine<Start, Play, MiniGame, End> {};

// By descending priority (equal priorities in registration order): a controller that lists the
// new state among its activation states is activated, else one that lists it among its
// deactivation states is deactivated.
class TestStateHandler : public OrvikCore::Game::SceneStateHandler {
public:
    void Construct() override;

private:
    void OnSwitch(OrvikCore::Game::State* state);
};

class TestSceneInstaller : public OrvikCore::Game::OrvikCoreSceneInstaller {
public:
    std::string currSceneName() const override { return "GameScene"; }
    void InstallBindings() override;
    void BindSeasonStepProgressDisplayBuilder() override {}
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<OrvikCore::Tools::EventCatcher> _eventCatcher;
};

class TestLevelFacade : public OrvikCore::Game::OCLevelFacade {
public:
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace IdleArcadeTest
