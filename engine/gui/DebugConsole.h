#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/gui/ConsoleCommand.h"

namespace Eng {

// The in-game debug console: the log lines written while it exists (the last `capacity` of
// them) and named commands typed on its input line, "name arg1 arg2"; an argument with spaces
// goes in double quotes. "help" lists the commands with their descriptions. A line that names no
// command, gives the wrong number of arguments or one of the wrong type is refused with an error
// line that says so; nothing throws. DebugConsoleWindow draws it.
class DebugConsole final : public ILogSink {
public:
    struct Line {
        LogType type;
        std::string text;
    };
    struct Entry {
        std::string name;
        std::string description;  // may hold <color=#RRGGBB> tags
        ConsoleCommand command;
    };

    explicit DebugConsole(std::size_t capacity = 1000);
    ~DebugConsole() override;
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // Replaces a command of the same name. A name must be one word.
    void AddCommand(std::string name, std::string description, ConsoleCommand command);
    template <class F>
    void AddCommand(std::string name, std::string description, F&& function) {
        AddCommand(std::move(name), std::move(description), ConsoleCommand::From(std::forward<F>(function)));
    }
    // False when there was no such command.
    bool RemoveCommand(std::string_view name);
    const Entry* FindCommand(std::string_view name) const;
    const std::vector<Entry>& commands() const { return _commands; }

    // Runs one typed line (echoed first); true when a command ran.
    bool Execute(std::string_view line);

    const std::deque<Line>& lines() const { return _lines; }
    // A fresh deque: clear() would keep the grown block map.
    void Clear() { std::deque<Line>().swap(_lines); }

    void Write(LogType type, std::string_view message) override;

private:
    void Add(LogType type, std::string text);
    void Help();

    std::size_t _capacity;
    std::deque<Line> _lines;
    std::vector<Entry> _commands;
};

}  // namespace Eng
