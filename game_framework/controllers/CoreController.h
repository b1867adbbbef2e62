#pragma once

#include "engine/di/Container.h"
#include "engine/di/Inject.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikCore::Game {

// Root of the plain controllers the container creates: fields in Inject (calling the base first),
// start-up wiring in Construct, which runs once after every field is set.
class CoreController : public Eng::Di::IInjectable {
protected:
    CoreController() = default;
};

// A controller of a scene or room context, with that context's signal hub.
class InSceneController : public CoreController {
public:
    OrvikSignals::SignalHub* hub = nullptr;

protected:
    InSceneController() = default;
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(hub);
    }
};

}  // namespace OrvikCore::Game
