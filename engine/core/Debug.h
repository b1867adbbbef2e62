#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Eng {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    bool operator==(const LogEntry&) const = default;
};

// Receives every line written through Debug. Sinks are not owned by Debug.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogType type, std::string_view message) = 0;
};

// The engine log: plain lines at three levels plus exceptions, fanned out to the registered sinks.
// Everything runs on the main thread, so no locking.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void LogException(const std::exception& exception);

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);

    // The console sink writes Log lines to stdout and the rest to stderr. On by default.
    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();

private:
    static void Write(LogType type, std::string_view message);
};

// Records every line while alive, so tests can assert log output byte for byte.
// While a capture is alive the console stays quiet unless `echo` is set.
class LogCapture final : public ILogSink {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogType type, std::string_view message) override;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // Messages of one level, in order.
    std::vector<std::string> Messages(LogType type) const;
    // Every message, in order, whatever its level.
    std::vector<std::string> AllMessages() const;
    bool Contains(LogType type, std::string_view message) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    bool _consoleWasEnabled;
};

const char* ToString(LogType type);

}  // namespace Eng
