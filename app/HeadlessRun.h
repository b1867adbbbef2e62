#pragma once

namespace GameCore::GameScene {
class GameStartup;
}

// Plays without a window, simulating game time as fast as it can, with one scripted touch in the
// middle of the screen a moment after the first level is ready, until `seconds` of game time have
// passed, a stop signal comes or the game quits (its exit code is the status). The exit status.
int RunHeadless(GameCore::GameScene::GameStartup& game, double seconds);
