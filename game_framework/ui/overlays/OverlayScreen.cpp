/*
 * Takes a cover from hidden to destroyed: Init makes it clear and inactive, Show fades it in, and
 * Hide fades it out and ends it. The start signals go out at the call, before any delay, and the
 * complete signals when the fade ends.
 */
#include "game_framework/ui/overlays/OverlayScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"

namespace OrvikCore::Game {

Eng::CanvasGroup* OverlayScreen::group() {
    if (!_groupCached) _groupCached = GetComponent<Eng::CanvasGroup>();
    return _groupCached.Get();
}

void OverlayScreen::Init() {
    if (Eng::CanvasGroup* g = group()) g->alpha = 0.0f;
    sceneObject()->SetActive(false);
}

void OverlayScreen::Show(float delay) {
    DispatchSignal(showStartSignal());
    // Active from the start of the delay, though still transparent until the fade begins.
    sceneObject()->SetActive(true);
    Eng::Ref<OverlayScreen> self(this);
    Eng::Tweens::Fade(group(), 1.0f, kShowDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->DispatchSignal(self->showCompleteSignal());
        });
}

void OverlayScreen::Hide(float delay) {
    DispatchSignal(hideStartSignal());
    Eng::Ref<OverlayScreen> self(this);
    Eng::Tweens::Fade(group(), 0.0f, kHideDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            self->sceneObject()->SetActive(false);
            self->DispatchSignal(self->hideCompleteSignal());
            // Comes last, so listeners of the hide's completion are called before the screen is
            // told to destroy itself.
            self->Destroy(0.0f);
        });
}

}  // namespace OrvikCore::Game
