#pragma once

#include "game_framework/controllers/CoreController.h"
#include "game_framework/levels/LevelTime.h"

namespace OrvikCore::Game {

class Level;
class LevelManager;
class SceneLoader;

// Logs the level's start, times it, writes the story progress of story levels and reloads the
// gameplay scene on Next, Restart and Skip.
class LevelController : public InSceneController {
public:
    SceneLoader* sceneLoader = nullptr;
    LevelManager* levelManager = nullptr;
    Level* level = nullptr;
    LevelTime time;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void Reload();
    void StorePrevPlayedWin();
    void AdvanceLevelNum();
};

}  // namespace OrvikCore::Game
