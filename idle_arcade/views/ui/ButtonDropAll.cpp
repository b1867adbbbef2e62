/*
 * Makes the button opaque at once when shown and fades it out when hidden. Hiding leaves the alpha
 * at 0, so Show has to set it back to 1.
 */
#include "idle_arcade/views/ui/ButtonDropAll.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ButtonDropAll);

void ButtonDropAll::Fields(Eng::FieldVisitor& v) {
    SingleButtonView::Fields(v);
    v.Field("_group", _group);
}

void ButtonDropAll::Construct() {
    SingleButtonView::Construct();
    if (Eng::CanvasGroup* group = _group.Get()) group->alpha = 0;
}

void ButtonDropAll::Show() {
    if (Eng::CanvasGroup* group = _group.Get()) group->alpha = 1;
    SingleButtonView::Show();
}

void ButtonDropAll::Hide() {
    // The fade below carries this as its id, so a repeated Hide stops the earlier fade before
    // starting its own.
    Eng::Tweens::Kill(this);
    const Eng::Ref<ButtonDropAll> self(this);
    // Runs at once without a canvas group, otherwise after the fade, by which time the button may
    // have been destroyed.
    auto gone = [self] {
        if (!self) return;
        self->transform()->SetLocalScale(Eng::Vector3::zero);
        self->sceneObject()->SetActive(false);
    };
    Eng::CanvasGroup* group = _group.Get();
    if (!group) {
        gone();
        return;
    }
    Eng::Tweens::Fade(group, 0.0f, kFadeDuration).SetId(this).OnComplete(gone);
}

}  // namespace OrvikSDK::Modules::IdleArcade
