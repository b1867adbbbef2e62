/*
 * Shows a product's icon and its count on a panel, and pulses the panel to draw the eye. The
 * animations act on the item's own transform and begin by killing the tweens identified by it, so
 * the last call wins.
 */
#include "idle_arcade/views/products/ProductPanelItem.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "signals_toolkit/animations/PulseAnimations.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductPanelItem);

void ProductPanelItem::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_icon", _icon);
    v.Field("_text", _text);
}

void ProductPanelItem::SetIcon(const Eng::AssetRef& sprite) {
    if (Eng::Image* image = _icon.Get()) image->sprite = sprite.key();
}

void ProductPanelItem::SetAmount(int amount, int max) {
    // An amount of 3 with a max of 10 reads "3/10"; neither number is clamped or checked.
    if (Eng::Text* text = _text.Get()) text->text = Eng::Format("{0}/{1}", amount, max);
}

void ProductPanelItem::PulseAnimation() {
    // Also ends a looped pulse, which is not resumed after this single one.
    Eng::Tweens::Kill(transform());
    OrvikCore::Tools::PulseAnimations::PulseScaleDefault(transform(), 1.0f, 1.2f, 0.3f);
}

void ProductPanelItem::PulseAnimationLooped() {
    Eng::Tweens::Kill(transform());
    // A loop count of -1 repeats without end, so the owner has to call StopPulseAnimation.
    OrvikCore::Tools::PulseAnimations::PulseScaleDefault(transform(), 1.0f, 1.2f, 0.5f).SetLoops(-1);
}

void ProductPanelItem::StopPulseAnimation() {
    Eng::Tweens::Kill(transform());
    // The kill can leave the scale anywhere between 1 and 1.2, so it is eased back to 1. The id
    // lets a pulse that starts meanwhile end this tween.
    Eng::Tweens::Scale(transform(), 1.0f, 0.2f).SetId(transform()).SetLink(sceneObject());
}

}  // namespace OrvikSDK::Modules::IdleArcade
