#pragma once

#include <string>

#include "engine/gui/DebugConsole.h"
#include "game_framework/cheats/IDebugLogConsole.h"

namespace OrvikCore::Game {

// The framework's console commands on the engine's debug console; every description is shown
// in the settings' description colour.
class DebugLogConsoleMediator final : public IDebugLogConsole {
public:
    // `descriptionColorHtml`: RRGGBB.
    explicit DebugLogConsoleMediator(std::string descriptionColorHtml);

    using IDebugLogConsole::AddCommand;
    void AddCommand(std::string command, std::string description, Eng::ConsoleCommand handler) override;
    void RemoveCommand(const std::string& command) override;

    std::string WrapToColorTag(const std::string& text) const;
    Eng::DebugConsole& console() { return _console; }

private:
    std::string _descriptionColorHtml;
    Eng::DebugConsole _console;
};

}  // namespace OrvikCore::Game
