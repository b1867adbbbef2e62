#pragma once

#include "game_framework/statemachine/State.h"

#include <string>

// The four states of the gameplay scene, for tests.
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
