#include "game_framework/ui/bonus/BonusLevelRunButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "signals_toolkit/animations/ShakeAnimations.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BonusLevelRunButton);

void BonusLevelRunButton::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_button", _button);
    v.Field("_icon", _icon);
}

// Hidden from the moment it wakes: only the controller shows it, and only when a bonus is on offer.
void BonusLevelRunButton::Awake() { sceneObject()->SetActive(false); }

void BonusLevelRunButton::Shake() {
    Eng::Image* image = _icon.Get();
    if (!image) return;
    Eng::Sequence seq = Eng::Tweens::NewSequence();
    seq.SetId(image).SetLink(sceneObject()).SetLoops(-1);
    seq.AppendInterval(kShakePause);
    Tools::ShakeAnimations::ShakeLocalRotationZ(image->transform(), kShakeOffset, kShakeStepDuration, kShakeSteps, seq,
                                                image);
}

}  // namespace OrvikCore::Game
