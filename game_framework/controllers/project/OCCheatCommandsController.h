#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Inject.h"
#include "game_framework/cheats/ICheatPanelGUI.h"
#include "game_framework/cheats/IDebugLogConsole.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/saves/GameComplexityTunerBiasSaveProperty.h"

namespace OrvikCore::Game {

class LevelManager;

// The framework's own cheats on the cheat panel, while the cheat module is on: choosing and
// restarting the level, and adding or taking the player's money.
class OCCheatCommandsController : public CoreController {
public:
    static constexpr int kMaxLevelIndex = 999;

    ~OCCheatCommandsController() override;

    void Construct() override;
    void DrawLevels(float width);
    // Clamped to [0, 999], saved as the level to play, and the level restarts.
    void SetLevel(int num);
    void DrawAddGems(float width);
    // Added to the player's money (negative amounts take it away), saved like any earning.
    void AddGems(double amount);
    // The player's money to exactly 0, the scene's collected money included.
    void ClearGems();
    // "Set Level" with the field's text: a whole number selects that level number; anything else
    // is refused with a message under the field.
    void SubmitLevelNum();

    // A whole number with optional blanks around it; numbers beyond int are clamped to it.
    static std::optional<int> ParseLevelNum(std::string_view text);

    Eng::Di::Optional<ICheatPanelGUI> cheatPanelGUI;
    Eng::Di::Optional<IDebugLogConsole> debugLogConsole;
    Eng::Di::Optional<GameComplexityTunerBiasSaveProperty> biasSaveProperty;
    Eng::Di::Optional<LevelManager> levelManager;

    std::string& levelNumStr() { return _levelNumStr; }
    const std::string& levelNumMessage() const { return _levelNumMessage; }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    LevelManager& Levels() const;
    void RestartLevel() const;

    std::string _levelNumStr;
    std::string _levelNumMessage;
    ICheatPanelGUI::GuiHandlerId _drawer = 0;
};

}  // namespace OrvikCore::Game
