/*
 * Plays the appearance and the closing of a suitcase as two timed sequences. The isActive flag
 * changes at the start of each, so it tells what was last asked for, not whether the animation has
 * ended. Both sequences carry the view as their id, which lets either one cut the other short and
 * carry on from the pose reached.
 */
#include "idle_arcade/views/money/MoneySuitcaseView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MoneySuitcaseView);

void MoneySuitcaseView::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_top", _top);
    v.Field("_closedAngles", _closedAngles);
    v.Field("_openAngles", _openAngles);
    v.Field("_vfx", _vfx);
}

void MoneySuitcaseView::Construct() {
    LevelItem::Construct();
    transform()->SetLocalScale(Eng::Vector3::zero);
    // The lid is optional, here and in both sequences.
    if (Eng::Transform* lid = _top.Get()) lid->SetLocalEulerAngles(_closedAngles);
    sceneObject()->SetActive(false);
    if (Eng::ParticleSystem* effect = _vfx.Get()) effect->sceneObject()->SetActive(false);
}

void MoneySuitcaseView::Show() {
    if (isActive) return;
    isActive = true;
    sceneObject()->SetActive(true);
    Eng::Tweens::Kill(this);  // a hide still under way
    Eng::Transform* t = transform();
    Eng::Sequence seq = Eng::Tweens::NewSequence();
    // The id is what Kill(this) looks for; the link ties the sequence to the life of the scene
    // object.
    seq.SetId(this).SetLink(sceneObject());
    seq.Insert(0, Eng::Tweens::Scale(t, 1.0f, kShowScaleDuration));
    // FastBeyond360 keeps the full turns; by the shortest way, 1440 degrees would be no rotation
    // at all. Being a multiple of 360, it ends at the same facing as angle 0.
    seq.Insert(0, Eng::Tweens::LocalRotate(t, Eng::Vector3(0, kSpinY, 0), kShowSpinDuration, Eng::RotateMode::FastBeyond360)
                      .SetEase(Eng::Ease::OutCirc));
    // Overlaps the spin: the lid moves from 0.7 to 1.45 s, while the spin ends at 1 s.
    if (Eng::Transform* lid = _top.Get()) seq.Insert(kOpenAt, Eng::Tweens::LocalRotate(lid, _openAngles, kOpenDuration));
    // Copied so that the callback depends on the effect alone and not on the view.
    const Eng::Ref<Eng::ParticleSystem> effect = _vfx;
    seq.InsertCallback(kEffectAt, [effect] {
        if (!effect) return;
        effect->sceneObject()->SetActive(true);
        effect->Play();
    });
}

void MoneySuitcaseView::Hide() {
    if (!isActive) return;
    isActive = false;
    Eng::Tweens::Kill(this);  // an appearance still under way
    Eng::Sequence seq = Eng::Tweens::NewSequence();
    seq.SetId(this).SetLink(sceneObject());
    if (Eng::Transform* lid = _top.Get()) seq.Insert(0, Eng::Tweens::LocalRotate(lid, _closedAngles, kCloseDuration));
    const Eng::Ref<Eng::ParticleSystem> effect = _vfx;
    seq.InsertCallback(kEffectStopAt, [effect] {
        if (effect) effect->Stop();
    });
    // Starts before the lid has shut at 0.5 s and ends at 0.9 s, which is the length of the whole
    // closing.
    seq.Insert(kShrinkAt, Eng::Tweens::Scale(transform(), 0.0f, kShrinkDuration).SetEase(Eng::Ease::InBack));
}

}  // namespace OrvikSDK::Modules::IdleArcade
