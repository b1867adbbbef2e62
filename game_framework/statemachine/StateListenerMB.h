#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "game_framework/statemachine/StateListener.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <memory>
#include <string>

namespace OrvikCore::Game {

// Raises onStateSet whenever its state is set, while it is enabled. Changes made while it is
// disabled are missed.
class StateListenerMB : public Eng::Behaviour, public Eng::Di::IInjectable {
public:
    OrvikSignals::SignalHub* hub = nullptr;
    std::string stateId;
    OrvikSignals::TheSignal<> onStateSet;

    // None until injection.
    StateListener* listener() const { return _listener.get(); }

    void Construct() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(Eng::FieldVisitor& v);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnStateSet(bool isSet);

    std::unique_ptr<StateListener> _listener;
};

}  // namespace OrvikCore::Game
