/*
 * Plays an endless scale pulse with an optional canvas-group fade. Play and Stop are guarded by
 * the playing flag, so repeated calls do nothing. The tweens carry this component as their id,
 * which lets one Kill clear both pulse and fade.
 */
#include "game_framework/ui/animations/WobbleAnimation.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(WobbleAnimation);

void WobbleAnimation::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("transformToWobble", transformToWobble);
    v.Field("playAtStart", playAtStart);
    v.Field("duration", duration);
}

void WobbleAnimation::Start() {
    if (!transformToWobble) transformToWobble = transform();
    // Looked up before Play, which needs the group to start the fade-in.
    _group = GetComponent<Eng::CanvasGroup>();
    if (_group) _group->alpha = 0.0f;
    if (playAtStart) Play();
}

void WobbleAnimation::Play() {
    if (playing) return;
    playing = true;
    // A fade-out still running from Stop would deactivate the object under the new wobble.
    Eng::Tweens::Kill(this);
    sceneObject()->SetActive(true);
    if (_group) Eng::Tweens::Fade(_group.Get(), 1.0f, duration).SetUpdate(true).SetId(this);
    if (Eng::Transform* t = transformToWobble.Get()) {
        // Stop can leave the scale partway through a pulse, so each start returns to full size.
        t->SetLocalScale(Eng::Vector3::one);
        // Yoyo runs 1 to 0.9 and back, so the default 0.4 makes a full pulse of 0.8 seconds.
        Eng::Tweens::Scale(t, kWobbleScale, duration).SetLoops(-1, Eng::LoopType::Yoyo).SetUpdate(true).SetId(this);
    }
}

void WobbleAnimation::Stop() {
    if (!playing) return;
    playing = false;
    Eng::Tweens::Kill(this);
    // The callback checks this reference before use, as it runs only when the fade ends.
    const Eng::Ref<WobbleAnimation> self(this);
    auto deactivate = [self] {
        if (self) self->sceneObject()->SetActive(false);
    };
    if (!_group) {
        deactivate();
        return;
    }
    Eng::Tweens::Fade(_group.Get(), 0.0f, duration).SetUpdate(true).SetId(this).OnComplete(deactivate);
}

void WobbleAnimation::OnDestroy() {
    Eng::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

}  // namespace OrvikCore::Game
