#pragma once

#include <functional>
#include <string>

#include "engine/di/Inject.h"
#include "game_framework/api/IBonusLevelState.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikCore::Game {

class Level;
class UIWindowFactory;

// Opens the win window when the level is won and the fail window when it is failed, each by
// window id after a short delay; the window's click advances or restarts the level.
class LevelEndWindowController : public ControllerInternal<> {
public:
    UIWindowFactory* factory = nullptr;
    // Not used by its own operations; kept for the controllers that extend it.
    Eng::Di::Optional<IBonusLevelState> bonusLevelsModel;
    float winWindowShowDelay = 0.1f;
    float failWindowShowDelay = 0.1f;
    std::string winWindowId = "LevelWin";
    std::string failWindowId = "LevelFail";

    void Construct() override;
    void OnLevelWin(Level* level);
    void OnLevelFail(Level* level);
    void CreateWindow(const std::string& id, float showDelay, std::function<void()> onClickCallback);

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
