#pragma once

#include "engine/di/Kernel.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/services/WebRequests.h"
#include "engine/time/DelayedCalls.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

class EngineEventProvider;

// The connection watchdog: when switched on, it asks the configured page every `interval` real
// seconds whether the network answers (the first time one interval after start-up, then one
// interval after each answer or time-out) and publishes the outcome. Any failure of the request
// counts as no connection. It stays idle when switched off.
class InternetConnectionCheckController : public CoreController, public Eng::Di::IInitializable {
public:
    OrvikSignals::TheSignal<> onSuccess;
    OrvikSignals::TheSignal<> onError;
    bool hasConnection = true;

    EngineEventProvider* engineEventProvider = nullptr;
    // None on a platform without web requests: no check can then answer.
    Eng::Di::Optional<Eng::IWebRequests> webRequests;

    ~InternetConnectionCheckController() override;

    void Initialize() override;
    // Checks now, and from then on every interval. Does nothing while the watchdog is idle.
    void Restart();
    void Stop();
    void ForceCheck() { Restart(); }

    bool initialized() const { return _initialized; }
    int interval() const { return _interval; }

protected:
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(engineEventProvider)(webRequests);
    }

private:
    Eng::Routine Check();
    void CancelRequest();

    int _interval = 10;
    bool _initialized = false;
    Eng::DelayedCalls::Id _firstCheck = 0;
    Eng::RoutineHandle _checkRoutine;
    Eng::IWebRequests::Id _request = 0;
    Eng::Ref<EngineEventProvider> _host;
};

}  // namespace OrvikCore::Game
