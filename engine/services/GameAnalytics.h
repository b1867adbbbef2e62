#pragma once

#include <memory>
#include <string_view>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/AnalyticsSink.h"

namespace Eng {

enum class GAProgressionStatus { Start, Complete, Fail };

// The game-analytics service, reached as the platform's single instance. On this machine its
// events go to the analytics sink, if one is set, one JSON object each:
//   {"service": "GameAnalytics", "event": "sessionStart", "time": ...}
//   {"service": "GameAnalytics", "event": "progression", "status": "Start", "progression": "level5", ...}
// "time" is the engine's real time since start-up. Every new engine starts with a fresh service
// (not initialised, no sink).
class GameAnalytics {
public:
    // The name of the persistent object that carries the service's components.
    static constexpr const char* kObjectName = "GameAnalytics";

    static void SetSink(std::shared_ptr<IAnalyticsSink> sink);
    // Starts the session; later calls do nothing.
    static void Initialize();
    static bool isInitialized();
    // Before Initialize the event is dropped with a warning, as the service does.
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression);
    static void Reset();

private:
    friend class GameAnalyticsBehaviour;
    friend class GameAnalyticsSpecialEvents;
    static void Write(std::string_view event, nlohmann::json fields);
    static double sessionStart();
};

// The service's main component, on its persistent object: it ends the session when the object
// goes with the application, writing the session's length in real seconds.
class GameAnalyticsBehaviour final : public Behaviour {
public:
    void OnDestroy() override;
    void Fields(FieldVisitor&) {}
};

// The service's special-events component: the session's average frame rate, written when the
// object goes. It needs no per-frame work: it counts frames from the engine's frame counter.
class GameAnalyticsSpecialEvents final : public Behaviour {
public:
    void OnEnable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor&) {}

private:
    int _firstFrame = 0;
    double _since = 0.0;
};

}  // namespace Eng
