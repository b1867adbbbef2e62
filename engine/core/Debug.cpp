/*
 * Sends each log line first to the console, if that is enabled, and then to the registered sinks
 * in the order they were added. The public log methods differ only in the level they pass to
 * Debug::Write, which does the fan-out. LogCapture is a sink that registers itself for its
 * lifetime and stores the lines, and it shares the one process-wide console switch with everybody
 * else.
 */
#include "engine/core/Debug.h"

#include "engine/core/ProcessState.h"

#include <algorithm>
#include <cstdio>

namespace Eng {
namespace {

struct LogState {
    std::vector<ILogSink*> sinks;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteConsole(LogType type, std::string_view message) {
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    if (type != LogType::Log) std::fprintf(out, "%s: ", ToString(type));
    // Written by length, because a string_view need not end in a null character.
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
    if (type != LogType::Log) std::fflush(out);
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }
void Debug::LogException(const std::exception& exception) { Write(LogType::Exception, exception.what()); }

void Debug::AddSink(ILogSink* sink) {
    auto& sinks = State().sinks;
    // Null and repeated sinks are ignored, so one line reaches a sink once however often it was
    // added.
    if (sink && std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void Debug::RemoveSink(ILogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::SetConsoleEnabled(bool enabled) { State().console = enabled; }
bool Debug::IsConsoleEnabled() { return State().console; }
// Only the console switch is reset; the registered sinks stay, since their owners add and remove
// them.
ENG_REGISTER_PROCESS_RESET(Platform, [] { Debug::SetConsoleEnabled(true); });

void Debug::Write(LogType type, std::string_view message) {
    auto& state = State();
    if (state.console) WriteConsole(type, message);
    // A sink may remove itself while writing; walk a copy.
    if (state.sinks.empty()) return;
    auto sinks = state.sinks;
    for (ILogSink* sink : sinks) sink->Write(type, message);
}

LogCapture::LogCapture(bool echo) : _consoleWasEnabled(Debug::IsConsoleEnabled()) {
    if (!echo) Debug::SetConsoleEnabled(false);
    Debug::AddSink(this);
}

LogCapture::~LogCapture() {
    Debug::RemoveSink(this);
    // Puts back the value found at construction, so nested captures must end in reverse order.
    // With the console on, an outer capture saves true and an inner one false; if the outer ended
    // first, the inner would leave the console off.
    Debug::SetConsoleEnabled(_consoleWasEnabled);
}

void LogCapture::Write(LogType type, std::string_view message) {
    _entries.push_back({type, std::string(message)});
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (e.type == type) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::AllMessages() const {
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const auto& e : _entries) out.push_back(e.message);
    return out;
}

// The whole message must match, not a part of it.
bool LogCapture::Contains(LogType type, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message == message; });
}

}  // namespace Eng
