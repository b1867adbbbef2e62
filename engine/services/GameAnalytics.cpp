/*
 * Sends session, progression and frame-rate events as JSON to one sink, and drops them while none
 * is set. The calls share one static state, which is replaced whenever an engine is made. Set the
 * sink after making the engine and before Initialize: the session start is written just once, and
 * without a sink it is lost. The other events need Initialize to have run.
 */
#include "engine/services/GameAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"

namespace Eng {
namespace {

struct ServiceState {
    std::shared_ptr<IAnalyticsSink> sink;
    bool initialized = false;
    double sessionStart = 0.0;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
ServiceState& State() {
    static ServiceState state;
    return state;
}

const char* NameOf(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start: return "Start";
        case GAProgressionStatus::Complete: return "Complete";
        case GAProgressionStatus::Fail: return "Fail";
    }
    return "Undefined";
}

// The service belongs to the engine it runs in: each new engine starts with a fresh one.
struct FreshServiceForEveryEngine final : EngineSystem {
    // Each new engine gets the same system object, which has no data of its own; the reset is what
    // makes the service fresh.
    static EngineSystem& ForNewEngine() {
        GameAnalytics::Reset();
        static FreshServiceForEveryEngine system;
        return system;
    }
};
// The comma expression yields a bool to initialise the variable, which makes the registration run
// during static initialisation.
const bool registered = (Engine::AddSystemToEveryEngine(&FreshServiceForEveryEngine::ForNewEngine, 0), true);

}  // namespace

ENG_REGISTER_TYPE(GameAnalyticsBehaviour);
ENG_REGISTER_TYPE(GameAnalyticsSpecialEvents);

void GameAnalytics::SetSink(std::shared_ptr<IAnalyticsSink> sink) { State().sink = std::move(sink); }

void GameAnalytics::Initialize() {
    ServiceState& s = State();
    // Later calls leave sessionStart alone, so the length sent at the session's end counts from
    // the first call.
    if (s.initialized) return;
    s.initialized = true;
    s.sessionStart = Time::realtimeSinceStartupAsDouble();
    Write("sessionStart", nlohmann::json::object());
}

bool GameAnalytics::isInitialized() { return State().initialized; }

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression) {
    if (!State().initialized) {
        Debug::LogWarning("GameAnalytics is not initialised: the progression event is dropped.");
        return;
    }
    Write("progression", {{"status", NameOf(status)}, {"progression", progression}});
}

void GameAnalytics::Reset() { State() = ServiceState{}; }
ENG_REGISTER_PROCESS_RESET(Platform, &GameAnalytics::Reset);

void GameAnalytics::Write(std::string_view event, nlohmann::json fields) {
    const ServiceState& s = State();
    if (!s.sink) return;
    fields["service"] = "GameAnalytics";
    fields["event"] = event;
    fields["time"] = Time::realtimeSinceStartupAsDouble();
    s.sink->Write(fields);
}

double GameAnalytics::sessionStart() { return State().sessionStart; }

void GameAnalyticsBehaviour::OnDestroy() {
    if (!GameAnalytics::isInitialized()) return;
    GameAnalytics::Write("sessionEnd", {{"length", Time::realtimeSinceStartupAsDouble() - GameAnalytics::sessionStart()}});
}

void GameAnalyticsSpecialEvents::OnEnable() {
    // Enabling again restarts both counts, so the average covers only the time since the last
    // enable.
    _firstFrame = Time::frameCount();
    _since = Time::realtimeSinceStartupAsDouble();
}

void GameAnalyticsSpecialEvents::OnDestroy() {
    const double seconds = Time::realtimeSinceStartupAsDouble() - _since;
    // The test on seconds also prevents a division by zero below. For example, 600 frames in 10
    // seconds are sent as 60.
    if (!GameAnalytics::isInitialized() || seconds <= 0.0) return;
    GameAnalytics::Write("averageFps", {{"fps", (Time::frameCount() - _firstFrame) / seconds}});
}

}  // namespace Eng
