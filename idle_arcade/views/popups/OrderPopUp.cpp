/*
 * Shows a single icon on a pop-up that starts at scale 0 and leaves the timing of its animations
 * to PopUpExtensions.
 */
#include "idle_arcade/views/popups/OrderPopUp.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "idle_arcade/views/popups/PopUpExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(OrderPopUp);

void OrderPopUp::Fields(Eng::FieldVisitor& v) {
    PopUpView::Fields(v);
    v.Field("_icon", _icon);
}

// Must be zero before the appearance, which only scales up to 1.
void OrderPopUp::Start() { transform()->SetLocalScale(Eng::Vector3::zero); }

void OrderPopUp::SetIcon(const std::string& sprite) {
    if (Eng::Image* icon = _icon.Get()) icon->sprite = sprite;
}

Eng::Sequence OrderPopUp::AppearAnimation(Eng::Sequence seq) { return PopUpExtensions::AppearAnimation(this, seq); }

// Called without a sequence, the one returned carries the pop-up as its id, so a later appearance
// can end it.
Eng::Sequence OrderPopUp::DisappearAnimation(Eng::Sequence seq) { return PopUpExtensions::DisappearAnimation(this, seq); }

}  // namespace OrvikSDK::Modules::IdleArcade
