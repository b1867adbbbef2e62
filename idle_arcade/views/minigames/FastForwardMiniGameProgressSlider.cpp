/*
 * Drives a progress bar that grows in and shrinks out around an engine slider. Construct must run
 * before the first Show, because it records the scale that Show grows back to. Show and Hide share
 * one tween id, the object itself, so each ends the other's animation before starting its own.
 */
#include "idle_arcade/views/minigames/FastForwardMiniGameProgressSlider.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(FastForwardMiniGameProgressSlider);

void FastForwardMiniGameProgressSlider::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_slider", _slider);
}

float FastForwardMiniGameProgressSlider::value() const { return _slider ? _slider->value() : 0.0f; }

void FastForwardMiniGameProgressSlider::value(float v) {
    if (Eng::Slider* slider = _slider.Get()) slider->SetValue(v);
}

void FastForwardMiniGameProgressSlider::Construct() {
    CoreUIView::Construct();
    sceneObject()->SetActive(false);
    // Read before the scale is zeroed, or Show would grow the bar to 0. The x axis stands for all
    // three.
    _originScale = transform()->localScale().x;
    transform()->SetLocalScale(Eng::Vector3::zero);
}

void FastForwardMiniGameProgressSlider::Show() {
    // Ends a hide still under way, whose completion would otherwise switch the object off during
    // the new appearance.
    Eng::Tweens::Kill(this);
    sceneObject()->SetActive(true);
    Eng::Tweens::Scale(transform(), _originScale, kDuration).SetEase(Eng::Ease::OutBack).SetId(this);
}

void FastForwardMiniGameProgressSlider::Hide() {
    Eng::Tweens::Kill(this);
    // The callback runs up to half a second later, so it holds a Ref and checks it instead of
    // capturing a bare this.
    const Eng::Ref<FastForwardMiniGameProgressSlider> self(this);
    Eng::Tweens::Scale(transform(), 0.0f, kDuration).SetEase(Eng::Ease::InBack).SetId(this).OnComplete([self] {
        if (self) self->sceneObject()->SetActive(false);
    });
}

void FastForwardMiniGameProgressSlider::OnDestroy() {
    Eng::Tweens::Kill(this);
    CoreUIView::OnDestroy();
}

}  // namespace OrvikSDK::Modules::IdleArcade
