#include "game_framework/views/ui/HintView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/statemachine/State.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DeactivateHintViewOnState);
ENG_REGISTER_TYPE(DeactivateHintViewOnStateWithDrag);

void HintView::Inject(Eng::Di::Injector& in) {
    CoreUIView::Inject(in);
    Eng::Di::Optional<Tools::EventCatcher> catcher;
    in(catcher);
    eventCatcher = catcher.get();
}

Eng::CanvasGroup* HintView::canvasGroup() {
    if (!_canvasGroupCached) _canvasGroupCached = GetComponent<Eng::CanvasGroup>();
    return _canvasGroupCached.Get();
}

void HintView::FadeOutAndDestroy() {
    Eng::CanvasGroup* group = canvasGroup();
    Eng::Ref<HintView> self(this);
    // Weak handles: the hint may go by other means while the fade runs.
    Eng::Tweens::Float(group ? group->alpha : 1.0f, 0.0f, kFadeDuration,
                       [g = Eng::Ref<Eng::CanvasGroup>(group)](float a) {
                           if (Eng::CanvasGroup* target = g.Get()) target->alpha = a;
                       })
        .OnComplete([self] {
            if (HintView* hint = self.Get()) hint->Destroy(0);
        });
}

void DeactivateHintViewOnState::Fields(Eng::FieldVisitor& v) {
    HintView::Fields(v);
    v.Field("_state", _state);
}

void DeactivateHintViewOnState::Construct() {
    HintView::Construct();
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
    if (!IsMyState(state) || !eventCatcher) return;
    Eng::Ref<DeactivateHintViewOnStateWithDrag> self(this);
    eventCatcher->onDrag.Once([self](const Tools::PointerEvent&) { self->FadeOutAndDestroy(); })
        ->OffWhen([self] { return !self || self->isDestroyed(); }, false);
}

}  // namespace OrvikCore::Game
