#pragma once

#include <string>
#include <vector>

#include "engine/di/Inject.h"
#include "game_framework/cheats/ICheatPanelGUI.h"
#include "game_framework/cheats/IDebugLogConsole.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/remoteconfig/RemoteConfigsAdaptController.h"

namespace OrvikCore::Game {

// The base of an A/B test: the player's variant comes from the remote value under gameKey, the
// subclass applies it, and the cheat panel gets a variant picker that restarts the level.
class AbTestController : public CoreController {
public:
    ~AbTestController() override;

    void Construct() override;
    void SetVariant(int value);
    void DrawCheatsGUI(float width, float height);
    void LogVariant(const std::string& variantName);
    void Log(const std::string& msg);

    // The test's remote key.
    virtual std::string gameKey() const = 0;
    // Applies the current variant; gives its name.
    virtual std::string Process() = 0;
    virtual void SetDefault() = 0;
    virtual void EnableAll() = 0;
    virtual std::vector<std::string> GetVariants() = 0;

    Eng::Di::Optional<IDebugLogConsole> debugLogConsole;
    Eng::Di::Optional<ICheatPanelGUI> cheatPanelGUI;
    RemoteConfigsAdaptController* remoteConfigsAdaptController = nullptr;
    int variant = 0;
    std::vector<std::string> variants;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    static void RestartLevel();
    ICheatPanelGUI::GuiHandlerId _drawer = 0;
};

}  // namespace OrvikCore::Game
