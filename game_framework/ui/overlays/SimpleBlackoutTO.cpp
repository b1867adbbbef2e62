/*
 * Fades one canvas group in and out and reports the start and end of each fade. Initialize goes
 * straight to opaque without a fade or a signal, so a later Hide has something to uncover. The
 * active flag rises as Show begins and falls only when Hide's fade has ended.
 */
#include "game_framework/ui/overlays/SimpleBlackoutTO.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SimpleBlackoutTO);

void SimpleBlackoutTO::Fields(Eng::FieldVisitor& v) {
    v.Field("_overlay", _overlay);
    v.Field("showDuration", showDuration);
    v.Field("hideDuration", hideDuration);
    v.Field("showDelay", showDelay);
    v.Field("hideDelay", hideDelay);
    v.Field("showEase", showEase);
    v.Field("hideEase", hideEase);
}

void SimpleBlackoutTO::Initialize() {
    sceneObject()->SetActive(true);
    if (Eng::CanvasGroup* group = _overlay.Get()) {
        group->alpha = 1.0f;
        // Neither Show nor Hide changes this flag.
        group->blocksRaycasts = true;
    }
}

void SimpleBlackoutTO::Show() {
    active = true;
    sceneObject()->SetActive(true);
    // Goes out before showDelay has passed, so listeners hear of the show before anything darkens.
    _showStart.Dispatch();
    Eng::Ref<SimpleBlackoutTO> self(this);
    Eng::Tweens::Fade(_overlay.Get(), 1.0f, showDuration)
        .SetDelay(showDelay)
        .SetEase(showEase)
        .OnComplete([self] {
            if (self) self->_showComplete.Dispatch();
        });
}

void SimpleBlackoutTO::Hide() {
    _hideStart.Dispatch();
    Eng::Ref<SimpleBlackoutTO> self(this);
    Eng::Tweens::Fade(_overlay.Get(), 0.0f, hideDuration)
        .SetDelay(hideDelay)
        .SetEase(hideEase)
        .OnComplete([self] {
            if (!self) return;
            // Cleared before the signal, so a hideComplete listener already finds the overlay
            // inactive.
            self->active = false;
            self->sceneObject()->SetActive(false);
            self->_hideComplete.Dispatch();
        });
}

}  // namespace OrvikCore::Game
