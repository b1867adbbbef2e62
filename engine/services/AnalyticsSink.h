#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace Eng {

// Where the analytics services on this machine (the mediation kit, the game-analytics service)
// put the events they would send: nowhere unless one is set, so tests write nothing unless they ask.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const nlohmann::json& event) = 0;
};

// One JSON object a line, appended to a file (created with its folder on the first event) and
// flushed at once, so a crash loses nothing that was sent. A write that fails is logged once.
class AnalyticsFileSink final : public IAnalyticsSink {
public:
    // The file's name in the data folder.
    static constexpr const char* kFileName = "Analytics.jsonl";

    explicit AnalyticsFileSink(std::filesystem::path file) : _file(std::move(file)) {}
    void Write(const nlohmann::json& event) override;
    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
    std::ofstream _out;
    bool _failed = false;
};

// Keeps the events in memory, for tests.
class AnalyticsMemorySink final : public IAnalyticsSink {
public:
    void Write(const nlohmann::json& event) override { events.push_back(event); }
    std::vector<nlohmann::json> events;
};

}  // namespace Eng
