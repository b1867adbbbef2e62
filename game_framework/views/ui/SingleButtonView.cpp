/*
 * Pops a button in and out by scaling its transform, and passes clicks on through its own signal.
 * Show and Hide tween from whatever scale the view has, so a reversal midway carries on from
 * there.
 */
#include "game_framework/views/ui/SingleButtonView.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SingleButtonView);

void SingleButtonView::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_btn", _btn);
    v.Field("_activeAtStart", _activeAtStart);
}

void SingleButtonView::Construct() {
    CoreUIView::Construct();
    if (!_activeAtStart) {
        sceneObject()->SetActive(false);
        // Gives the first Show a zero scale to grow from; at full size there would be no pop to
        // see.
        transform()->SetLocalScale(Eng::Vector3::zero);
    }
    if (_btn) _btn->onClick.AddListener([this] { onClick.Dispatch(); });
}

void SingleButtonView::Show() {
    // Stops a running Hide before its completion can switch the view off again.
    Eng::Tweens::Kill(this);
    sceneObject()->SetActive(true);
    Eng::Tweens::Scale(transform(), 1.0f, kDuration).SetEase(Eng::Ease::OutBack).SetId(this);
}

void SingleButtonView::Hide() {
    Eng::Tweens::Kill(this);
    const Eng::Ref<SingleButtonView> self(this);
    Eng::Tweens::Scale(transform(), 0.0f, kDuration).SetEase(Eng::Ease::InBack).SetId(this).OnComplete([self] {
        // Deactivation waits for the end of the tween, as an inactive object would not show the
        // shrinking.
        if (self) self->sceneObject()->SetActive(false);
    });
}

void SingleButtonView::OnDestroy() {
    Eng::Tweens::Kill(this);
    CoreUIView::OnDestroy();
}

}  // namespace OrvikCore::Game
