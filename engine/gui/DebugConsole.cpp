/*
 * Keeps a bounded list of log lines and runs typed commands against a table of named handlers.
 * Execute splits a line into words, finds the entry, checks the argument count, reads each word as
 * its declared type and only then calls the handler. The console is a log sink from construction
 * to destruction, so log messages arrive through Write, while the echo and the help text go
 * straight to Add.
 */
#include "engine/gui/DebugConsole.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>

namespace Eng {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Words split at blanks; double quotes keep blanks inside one word. False on an unclosed quote.
bool Split(std::string_view line, std::vector<std::string>& words) {
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : line) {
        if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
        } else if (c == '"') {
            // Setting inWord here lets an empty pair of quotes count as a word. Quotes may also
            // sit inside a word: a" b"c gives the one word a bc.
            quoted = inWord = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // Words finished before the open quote stay in the list; the open one is dropped.
    if (quoted) return false;
    if (inWord) words.push_back(std::move(word));
    return true;
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12x" stops at the x and is refused, as are empty text and
    // values out of range for T.
    if (ec != std::errc() || ptr != end || begin == end) return false;
    // from_chars accepts "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(value);
    return true;
}

}  // namespace

bool ConsoleCommand::Parse(std::string_view text, ConsoleArgType type, ConsoleValue& value) {
    switch (type) {
        case ConsoleArgType::Int: {
            // The local's type selects the variant alternative, which must match the declared type
            // because the handler reads it with std::get. On failure the caller's value is left
            // unchanged.
            int v = 0;
            if (!ParseNumber(text, v)) return false;
            value = v;
            return true;
        }
        case ConsoleArgType::Float: {
            float v = 0;
            if (!ParseNumber(text, v)) return false;
            value = v;
            return true;
        }
        case ConsoleArgType::Double: {
            double v = 0;
            if (!ParseNumber(text, v)) return false;
            value = v;
            return true;
        }
        case ConsoleArgType::Bool: {
            const std::string lower = Lower(text);
            if (lower == "true" || lower == "1") value = true;
            else if (lower == "false" || lower == "0") value = false;
            else return false;
            return true;
        }
        case ConsoleArgType::String: value = std::string(text); return true;
    }
    return false;
}

const char* ConsoleCommand::Describe(ConsoleArgType type) {
    switch (type) {
        case ConsoleArgType::Int: return "a whole number";
        case ConsoleArgType::Float:
        case ConsoleArgType::Double: return "a number";
        case ConsoleArgType::Bool: return "true or false";
        case ConsoleArgType::String: return "text";
    }
    return "text";
}

// A capacity of 0 becomes 1, so the newest line is always kept.
DebugConsole::DebugConsole(std::size_t capacity) : _capacity(std::max<std::size_t>(capacity, 1)) { Debug::AddSink(this); }

// Unregisters while the members are still alive, as the log must not write to a destroyed console.
DebugConsole::~DebugConsole() { Debug::RemoveSink(this); }

void DebugConsole::AddCommand(std::string name, std::string description, ConsoleCommand command) {
    std::vector<std::string> words;
    // Comparing the word with the name also refuses quotes and outer blanks: " run" splits to
    // "run", which differs.
    if (!Split(name, words) || words.size() != 1 || words[0] != name) {
        Debug::LogError("A console command's name is one word: \"" + name + "\".");
        return;
    }
    if (!command.invoke || command.parameters.size() > ConsoleCommand::kMaxArguments) {
        Debug::LogError("The console command \"" + name + "\" has no handler or more than four arguments.");
        return;
    }
    Entry entry{std::move(name), std::move(description), std::move(command)};
    for (Entry& existing : _commands) {
        if (existing.name == entry.name) {
            // Replacing in place keeps the command's position in the help list.
            existing = std::move(entry);
            return;
        }
    }
    _commands.push_back(std::move(entry));
}

bool DebugConsole::RemoveCommand(std::string_view name) {
    const auto it = std::find_if(_commands.begin(), _commands.end(), [&](const Entry& e) { return e.name == name; });
    if (it == _commands.end()) return false;
    _commands.erase(it);
    return true;
}

// The pointer goes into the command vector, so adding or removing commands can invalidate it.
// Names are case-sensitive.
const DebugConsole::Entry* DebugConsole::FindCommand(std::string_view name) const {
    for (const Entry& entry : _commands)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool DebugConsole::Execute(std::string_view line) {
    std::vector<std::string> words;
    const bool closed = Split(line, words);
    // A blank line is ignored without an echo. An unclosed quote can also leave no words, but it
    // goes on to be echoed and refused.
    if (words.empty() && closed) return false;
    Add(LogType::Log, "> " + std::string(line));
    if (!closed) {
        Debug::LogError("The command line has an unclosed quote: " + std::string(line));
        return false;
    }
    const std::string& name = words[0];
    // The built-in help takes no arguments and gives way to a registered command of that name.
    if (name == "help" && words.size() == 1 && !FindCommand(name)) {
        Help();
        return true;
    }
    const Entry* entry = FindCommand(name);
    if (!entry) {
        Debug::LogError("Unknown command \"" + name + "\". Type \"help\" for the list of commands.");
        return false;
    }
    const std::vector<ConsoleArgType>& parameters = entry->command.parameters;
    // The first word is the name: "spawn crate 3" gives two arguments, and argument i is words[i +
    // 1].
    const std::size_t given = words.size() - 1;
    if (given != parameters.size()) {
        Debug::LogError("The command \"" + name + "\" takes " + std::to_string(parameters.size()) +
                        (parameters.size() == 1 ? " argument, " : " arguments, ") + std::to_string(given) + " given.");
        return false;
    }
    std::vector<ConsoleValue> values(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!ConsoleCommand::Parse(words[i + 1], parameters[i], values[i])) {
            Debug::LogError("Argument " + std::to_string(i + 1) + " of \"" + name + "\" must be " +
                            ConsoleCommand::Describe(parameters[i]) + ", not \"" + words[i + 1] + "\".");
            return false;
        }
    }
    // The command may remove itself: run a copy.
    const ConsoleCommand command = entry->command;
    try {
        // name refers to the local words, so it stays valid even if the command removes its own
        // entry. A handler without a result logs nothing.
        if (std::optional<std::string> result = command.invoke(values)) Debug::Log(name + ": " + *result);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return false;
    }
    return true;
}

void DebugConsole::Help() {
    // An entry with a text and an int parameter is listed as "spawn <text> <a whole number> -
    // description".
    for (const Entry& entry : _commands) {
        std::string text = entry.name;
        for (const ConsoleArgType type : entry.command.parameters)
            text += std::string(" <") + ConsoleCommand::Describe(type) + ">";
        if (!entry.description.empty()) text += " - " + entry.description;
        Add(LogType::Log, std::move(text));
    }
}

void DebugConsole::Write(LogType type, std::string_view message) { Add(type, std::string(message)); }

void DebugConsole::Add(LogType type, std::string text) {
    _lines.push_back({type, std::move(text)});
    while (_lines.size() > _capacity) _lines.pop_front();
}

}  // namespace Eng
