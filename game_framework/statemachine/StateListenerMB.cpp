/*
 * Ties a StateListener to the life of a scene component. Construct builds it from the injected hub
 * and a copy of stateId, enabling and disabling switch it on and off, and OnStateSet passes on
 * just the matches.
 */
#include "game_framework/statemachine/StateListenerMB.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(StateListenerMB);

void StateListenerMB::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(hub);
}

void StateListenerMB::Construct() {
    _listener = std::make_unique<StateListener>(hub, stateId);
    _listener->onStateSet.On(this, &StateListenerMB::OnStateSet);
    // OnEnable does nothing before the listener exists, so a component already enabled subscribes
    // here.
    if (enabled()) _listener->EnableListen(true);
}

void StateListenerMB::OnEnable() {
    if (_listener) _listener->EnableListen(true);
}

void StateListenerMB::OnDisable() {
    if (_listener) _listener->EnableListen(false);
}

void StateListenerMB::OnStateSet(bool isSet) {
    if (isSet) onStateSet.Dispatch();
}

void StateListenerMB::Fields(Eng::FieldVisitor& v) { v.Field("stateId", stateId); }

}  // namespace OrvikCore::Game
