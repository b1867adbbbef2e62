/*
 * Shows and hides a hint with two separate tweens: an endless scale wobble tagged with this
 * component, and a fade held in _fade. Init has to run before the first Play, since it picks the
 * transform to wobble and the group to fade. The playing flag drops as soon as Stop begins, so
 * Play can take over during a fade-out.
 */
#include "signals_toolkit/animations/TutorialWobble.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(TutorialWobble);

void TutorialWobble::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("transformToWobble", transformToWobble);
}

void TutorialWobble::Init() {
    if (!transformToWobble) transformToWobble = transform();
    _group = GetComponent<Eng::CanvasGroup>();
    if (Eng::CanvasGroup* group = _group.Get()) group->alpha = 0.0f;
    sceneObject()->SetActive(false);
}

void TutorialWobble::Play() {
    if (_playing) return;
    _playing = true;
    sceneObject()->SetActive(true);
    Fade(1.0f);
    if (Eng::Transform* wobbled = transformToWobble.Get()) {
        // An earlier Stop can leave the scale between 0.9 and 1, and the wobble would then swing
        // from there.
        wobbled->SetLocalScale(Eng::Vector3::one);
        Eng::Tweens::Scale(wobbled, 0.9f, duration).SetLoops(-1, Eng::LoopType::Yoyo).SetId(this).SetUpdate(true);
    }
}

void TutorialWobble::Stop() {
    if (!_playing) return;
    _playing = false;
    // Ends only the wobble; the fade does not carry this id and is replaced in Fade.
    Eng::Tweens::Kill(this);
    Fade(0.0f);
    if (!_fade) {
        sceneObject()->SetActive(false);  // nothing to fade
        return;
    }
    // The callback holds a reference to the object instead of this, because Stop also runs on
    // destruction and the fade may end later.
    Eng::Ref<Eng::SceneObject> object(sceneObject());
    _fade.OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

// One fade at a time: a fade-out still running when the hint plays again would otherwise hide it
// at its end.
void TutorialWobble::Fade(float alpha) {
    _fade.Kill();
    // Left empty when there is no canvas group, which Stop relies on to deactivate the object at
    // once.
    _fade = {};
    if (Eng::CanvasGroup* group = _group.Get()) _fade = Eng::Tweens::Fade(group, alpha, duration).SetUpdate(true);
}

}  // namespace OrvikCore::Tools
