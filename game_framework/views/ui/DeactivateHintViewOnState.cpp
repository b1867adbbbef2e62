/*
 * Dismisses a hint when the state machine switches to a chosen state, at once or on the next drag.
 * Construct subscribes to the switch signal and each switch goes to the virtual OnSwitch, where
 * the base class starts the fade and the drag variant first waits on the event catcher.
 */
#include "game_framework/views/ui/DeactivateHintViewOnState.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/statemachine/State.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DeactivateHintViewOnState);
ENG_REGISTER_TYPE(DeactivateHintViewOnStateWithDrag);

void DeactivateHintViewOnState::Fields(Eng::FieldVisitor& v) {
    HintView::Fields(v);
    v.Field("_state", _state);
}

void DeactivateHintViewOnState::Construct() {
    HintView::Construct();
    // The listener holds a handle, and OffWhen ends the subscription once that handle is empty or
    // the hint is destroyed.
    Eng::Ref<DeactivateHintViewOnState> self(this);
    hub->Get<OCSgnl::StateMachineSignals::Switch>()
        ->On([self](State* state) { self->OnSwitch(state); })
        ->OffWhen([self] { return !self || self->isDestroyed(); }, false);
}

bool DeactivateHintViewOnState::IsMyState(const State* state) const { return state && state->id() == _state; }

void DeactivateHintViewOnState::OnSwitch(State* state) {
    if (IsMyState(state)) FadeOutAndDestroy();
}

void DeactivateHintViewOnStateWithDrag::OnSwitch(State* state) {
    // With no event catcher there is no drag to wait for, so the hint stays up.
    if (!IsMyState(state) || !eventCatcher) return;
    Eng::Ref<DeactivateHintViewOnStateWithDrag> self(this);
    eventCatcher->onDrag.Once([self](const Tools::PointerEvent&) { self->FadeOutAndDestroy(); })
        ->OffWhen([self] { return !self || self->isDestroyed(); }, false);
}

}  // namespace OrvikCore::Game
