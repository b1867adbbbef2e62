/*
 * Turns meter amounts and states into short tweens on scene references, skipping those that are
 * not set. The fill tween is linked to the scene object, while the tint and pulse tweens carry
 * this view as their id. A new state therefore ends the earlier tint and pulse but leaves a
 * running fill alone.
 */
#include "game_framework/fever/FeverView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FeverView);

namespace {

template <class T>
void SetObjectActive(const Eng::Ref<T>& ref, bool active) {
    if (T* c = ref.Get()) c->sceneObject()->SetActive(active);
}

Eng::Tween TintTo(const Eng::Ref<Eng::Image>& image, const Eng::Color& color, float duration) {
    // An unset image gives a default tween, on which the callers still set their id.
    if (!image) return {};
    return Eng::Tweens::To<Eng::Color>([image] { return image->color; },
                                       [image](const Eng::Color& c) {
                                           if (Eng::Image* i = image.Get()) i->color = c;
                                       },
                                       color, duration);
}

}  // namespace

void FeverView::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_circle", _circle);
    v.Field("_progress", _progress);
    v.Field("_txtFever", _txtFever);
    v.Field("_vignette", _vignette);
    v.Field("_gainColor", _gainColor);
    v.Field("_feverColor", _feverColor);
}

void FeverView::SetAmount(float value, float min, float max) {
    Eng::Image* progress = _progress.Get();
    if (!progress) return;
    // With min 0, max 50 and value 20 the fill is 0.4; an empty range gives 0 instead of dividing
    // by zero.
    const float fill = max > min ? (value - min) / (max - min) : 0.0f;
    Eng::Tweens::To<float>([p = _progress] { return p->fillAmount; },
                           [p = _progress](float f) {
                               if (Eng::Image* i = p.Get()) i->fillAmount = f;
                           },
                           fill, 0.1f)
        .SetLink(sceneObject());
}

void FeverView::SetState(FeverState state) {
    // Without this the endless pulse would outlast Fever, and an unfinished tint would compete
    // with the new one for the same colour.
    Eng::Tweens::Kill(this);
    switch (state) {
        case FeverState::Fever:
            // Stop switches the whole object off, so both other states have to switch it on again.
            sceneObject()->SetActive(true);
            SetObjectActive(_txtFever, true);
            SetObjectActive(_vignette, true);
            TintTo(_progress, _feverColor, 0.2f).SetId(this);
            if (Eng::Transform* circle = _circle.Get()) {
                Eng::Tweens::Scale(circle, 1.2f, 0.35f)
                    .SetEase(Eng::Ease::Linear)
                    .SetLoops(-1, Eng::LoopType::Yoyo)
                    .SetLink(sceneObject())
                    .SetId(this);
            }
            break;
        case FeverState::Gain:
            sceneObject()->SetActive(true);
            TintTo(_progress, _gainColor, 0.2f).SetId(this);
            SetObjectActive(_txtFever, false);
            SetObjectActive(_vignette, false);
            break;
        case FeverState::Stop: sceneObject()->SetActive(false); break;
    }
}

}  // namespace OrvikCore::Game
