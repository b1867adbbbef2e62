#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game_framework/cheats/ActionPattern.h"
#include "game_framework/cheats/CheatPanelGUI.h"
#include "game_framework/cheats/DebugLogConsoleMediator.h"
#include "game_framework/cheats/DoubleButtons.h"

namespace Eng {
class Preferences;
}

namespace OrvikCore::Game {

// The developer tools for the whole run, on the persistent object "CheatAndDebugService": the
// cheat panel (unlocked once per run by the hard tap pattern, then toggled by the easy one), the
// debug console and the frame-rate meter. The panel and the console are bound in the root
// container, so every context can take them. The console's and the meter's visibility carry
// over to the next run (preferences "CheatAndDebug/Console" and "CheatAndDebug/FPSMeterShow").
class CheatAndDebugService : public Eng::Behaviour {
public:
    static constexpr const char* kObjectName = "CheatAndDebugService";
    static constexpr const char* kFpsMeterShowKey = "CheatAndDebug/FPSMeterShow";
    static constexpr const char* kConsoleKey = "CheatAndDebug/Console";

    IDebugLogConsole* debugLogConsole = nullptr;
    ICheatPanelGUI* cheatPanel = nullptr;

    void SwitchCheatPanel();
    void SwitchConsole();
    void EnableFPSMeter(bool value);
    void SwitchFPS();
    void Log(std::string_view msg);
    void LogWarning(std::string_view msg);

    DoubleButtons* doubleButtons() const { return _doubleButtons.Get(); }
    Eng::Canvas* consoleCanvas() const { return _consoleCanvas.Get(); }
    Eng::SceneObject* fpsMeter() const { return _fpsMeter.Get(); }
    bool fpsMeterEnabled() const { return _fpsMeterEnable; }
    DebugLogConsoleMediator* consoleMediator() const { return _console; }

    // "1,2,1" -> {1, 2, 1}; a piece that is not a whole number is logged and left out.
    static std::vector<int> ParsePattern(std::string_view pattern);

protected:
    void Awake() override;
    // The immediate-mode GUI step: after the frame's updates.
    void LateUpdate() override;

private:
    void SetPreference(const char* key, int value);
    int GetPreference(const char* key);

    DebugLogConsoleMediator* _console = nullptr;
    Eng::Preferences* _preferences = nullptr;
    Eng::Ref<DoubleButtons> _doubleButtons;
    Eng::Ref<Eng::Canvas> _consoleCanvas;
    Eng::Ref<Eng::SceneObject> _fpsMeter;
    bool _fpsMeterEnable = false;
    std::unique_ptr<ActionPattern> _hardPattern;
    std::unique_ptr<ActionPattern> _easyPattern;
};

}  // namespace OrvikCore::Game
