/*
 * Gives hints their shared parts: an optional event catcher, a cached canvas group and the fade
 * that ends them. Derived hints decide when to call FadeOutAndDestroy.
 */
#include "game_framework/views/ui/HintView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace OrvikCore::Game {

void HintView::Inject(Eng::Di::Injector& in) {
    CoreUIView::Inject(in);
    // Requested as Optional so that a missing binding yields null in eventCatcher.
    Eng::Di::Optional<Tools::EventCatcher> catcher;
    in(catcher);
    eventCatcher = catcher.get();
}

Eng::CanvasGroup* HintView::canvasGroup() {
    if (!_canvasGroupCached) _canvasGroupCached = GetComponent<Eng::CanvasGroup>();
    return _canvasGroupCached.Get();
}

void HintView::FadeOutAndDestroy() {
    // Without a canvas group the tween still runs, from 1 to 0, and serves as a plain delay before
    // the hint is destroyed.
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

}  // namespace OrvikCore::Game
