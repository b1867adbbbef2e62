#pragma once

#include "game_content/facades/GCLevelFacade.h"
#include "game_framework/statemachine/StateMachine.h"

#include <string>

namespace GameCore::GameScene {

namespace GameStates {
struct Start : OrvikCore::Game::State {
    std::string id() const override { return "Start"; }
};
struct Play : OrvikCore::Game::State {
    std::string id() const override { return "Play"; }
};
struct MiniGame : OrvikCore::Game::State {
    std::string id() const override { return "MiniGame"; }
};
struct End : OrvikCore::Game::State {
    std::string id() const override { return "End"; }
};
}  // namespace GameStates

// The gameplay scene's states: Start until the start window hides, Play, MiniGame while a mini
// game plays, End once a level-end window shows; a revive returns to Play.
class GameSceneStateMachine
    : public OrvikCore::Game::StateMachine<GameStates::Start, GameStates::Play, GameStates::MiniGame, GameStates::End> {
public:
    using Start = GameStates::Start;
    using Play = GameStates::Play;
    using MiniGame = GameStates::MiniGame;
    using End = GameStates::End;

    GCLevelFacade* levelFacade = nullptr;

    // Wires the transitions, then enters Start.
    void Initialize() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    bool In(const char* id) const { return state() && state()->id() == id; }
};

}  // namespace GameCore::GameScene
