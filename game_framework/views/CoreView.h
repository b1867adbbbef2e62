#pragma once

#include "engine/di/Container.h"
#include "game_framework/api/IView.h"
#include "game_framework/core/InjCoreBehaviour.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikCore::Game {

// Base of injected scene views: holds the signal hub of the context that injected it (a room's hub
// inside a room, else the scene hub; the project hub for views of the project context).
class CoreView : public InjCoreBehaviour, public IView {
public:
    OrvikSignals::SignalHub* hub = nullptr;

protected:
    CoreView() = default;
    void Inject(Eng::Di::Injector& in) override {
        InjCoreBehaviour::Inject(in);
        in(hub);
    }
};

}  // namespace OrvikCore::Game
