#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/gui/ConsoleCommand.h"

namespace OrvikCore::Game {

// The in-game debug console's commands. Bound in the root container only while the cheat module
// is on; users take it as optional.
class IDebugLogConsole {
public:
    virtual ~IDebugLogConsole() = default;

    // Any handler of up to four int, float, double, bool or std::string arguments, with or
    // without a result (which the console prints).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Eng::ConsoleCommand>) void AddCommand(std::string command,
                                                                                    std::string description, F&& handler) {
        AddCommand(std::move(command), std::move(description), Eng::ConsoleCommand::From(std::forward<F>(handler)));
    }
    virtual void AddCommand(std::string command, std::string description, Eng::ConsoleCommand handler) = 0;
    virtual void RemoveCommand(const std::string& command) = 0;
};

}  // namespace OrvikCore::Game
