/*
 * Passes commands on to the console it owns, wrapping each description in a colour tag on the way.
 */
#include "game_framework/cheats/DebugLogConsoleMediator.h"

namespace OrvikCore::Game {

DebugLogConsoleMediator::DebugLogConsoleMediator(std::string descriptionColorHtml)
    : _descriptionColorHtml(std::move(descriptionColorHtml)) {}

void DebugLogConsoleMediator::AddCommand(std::string command, std::string description, Eng::ConsoleCommand handler) {
    _console.AddCommand(std::move(command), WrapToColorTag(description), std::move(handler));
}

void DebugLogConsoleMediator::RemoveCommand(const std::string& command) { _console.RemoveCommand(command); }

std::string DebugLogConsoleMediator::WrapToColorTag(const std::string& text) const {
    // The # is added here, so the stored colour must come without one: FF0000 becomes #FF0000 in
    // the tag.
    return "<color=#" + _descriptionColorHtml + ">" + text + "</color>";
}

}  // namespace OrvikCore::Game
