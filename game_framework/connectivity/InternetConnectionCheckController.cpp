/*
 * Polls a configured url and publishes whether it answered. Initialize schedules the first check,
 * which then calls Restart; Restart stops what is running and starts the endless Check routine on
 * the event provider. Stop undoes each stage: the pending first call, the routine and the open
 * request. It leaves _initialized set, so Restart works again afterwards.
 */
#include "game_framework/connectivity/InternetConnectionCheckController.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

InternetConnectionCheckController::~InternetConnectionCheckController() { Stop(); }

void InternetConnectionCheckController::Initialize() {
    const GameCoreSettings::InternetConnectionCheck& settings = GameCoreSettings::def().internetConnectionCheck;
    if (!settings.enable.value() || _initialized) return;
    _initialized = true;
    _host = engineEventProvider;
    _interval = settings.interval.value();
    _firstCheck = Eng::Engine::Get().delayedCalls().After(_interval, this, [this] {
        // This call has already fired, so its id is cleared before Restart reaches Stop, which
        // would try to cancel it.
        _firstCheck = 0;
        Restart();
    });
}

void InternetConnectionCheckController::Restart() {
    if (!_initialized) return;
    Stop();
    if (EngineEventProvider* host = _host.Get()) _checkRoutine = host->StartRoutine(Check());
}

void InternetConnectionCheckController::Stop() {
    if (_firstCheck) {
        // Stop also runs from the destructor, when there may be no engine left.
        if (Eng::Engine* engine = Eng::Engine::Current()) engine->delayedCalls().Cancel(_firstCheck);
        _firstCheck = 0;
    }
    if (EngineEventProvider* host = _host.Get()) host->StopRoutine(_checkRoutine);
    _checkRoutine = {};
    CancelRequest();
}

void InternetConnectionCheckController::CancelRequest() {
    if (_request && webRequests) webRequests->Cancel(_request);
    _request = 0;
}

Eng::Routine InternetConnectionCheckController::Check() {
    // Read once per routine, so a changed url takes effect at the next Restart.
    const std::string url = GameCoreSettings::def().internetConnectionCheck.url.value();
    for (;;) {
        // Shared with the completion, which may outlive a stopped routine by a frame.
        auto answer = std::make_shared<std::optional<Eng::WebResponse>>();
        if (webRequests) {
            co_await Eng::WaitFor([&](Eng::RoutineWake wake) {
                _request = webRequests->Get(url, _interval, [answer, wake](const Eng::WebResponse& response) {
                    *answer = response;
                    wake();
                });
            });
            // The request has finished, so a later Stop has nothing to cancel.
            _request = 0;
        }
        // With no webRequests the answer stays empty and counts as an error.
        if (*answer && (*answer)->ok()) {
            hasConnection = true;
            onSuccess.Dispatch();
        } else {
            hasConnection = false;
            onError.Dispatch();
        }
        co_await Eng::WaitForSecondsRealtime(_interval);
    }
}

}  // namespace OrvikCore::Game
