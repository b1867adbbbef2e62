/*
 * Shows an icon and a fill level on a pop-up that scales in and out. The fill is kept as one
 * clamped number and copied to each image, while both animations are handed to PopUpExtensions for
 * their timing.
 */
#include "idle_arcade/views/popups/InteractPopUp.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "idle_arcade/views/popups/PopUpExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(InteractPopUp);

void InteractPopUp::Fields(Eng::FieldVisitor& v) {
    PopUpView::Fields(v);
    v.Field("_icon", _icon);
    v.Field("_fillImages", _fillImages);
}

// The appearance grows from here; at full scale the pop-up would be seen before it had appeared.
void InteractPopUp::Start() { transform()->SetLocalScale(Eng::Vector3::zero); }

void InteractPopUp::fillAmount(float value) {
    // Values outside the range are cut, so 1.3 is stored and shown as 1. Empty image slots are
    // skipped.
    _fillAmount = Eng::Mathf::Clamp01(value);
    for (const Eng::Ref<Eng::Image>& image : _fillImages)
        if (Eng::Image* fill = image.Get()) fill->fillAmount = _fillAmount;
}

void InteractPopUp::SetIcon(const std::string& sprite) {
    if (Eng::Image* icon = _icon.Get()) icon->sprite = sprite;
}

// This overload hides the base's one that takes a duration and an ease; PopUpExtensions reaches
// that one through a PopUpView pointer, so this does not call itself.
Eng::Sequence InteractPopUp::AppearAnimation(Eng::Sequence seq) { return PopUpExtensions::AppearAnimation(this, seq); }

Eng::Sequence InteractPopUp::DisappearAnimation(Eng::Sequence seq) {
    return PopUpExtensions::DisappearAnimation(this, seq);
}

}  // namespace OrvikSDK::Modules::IdleArcade
