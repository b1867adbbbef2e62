/*
 * Moves the knob of a joystick that is fixed on screen. IsPointerInside tells whether a press
 * falls in its area, UpdateJoystickDirection places the knob, and JoystickStopUsing tweens it
 * home. The return tween carries the view as its id, so a new release or the destructor can kill
 * it.
 */
#include "game_framework/views/ui/FixedJoystickView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/settings/JoystickSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FixedJoystickView);

FixedJoystickView::~FixedJoystickView() { Eng::Tweens::Kill(this); }

void FixedJoystickView::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_pointer", _pointer);
    v.Field("_bounds", _bounds);
    v.Field("_id", _id);
}

bool FixedJoystickView::IsPointerInside(Eng::Vector2 position) const {
    const Eng::RectTransform* bounds = _bounds.Get();
    if (!bounds) return false;
    // The position is treated as a world point and brought into the bounds' own space, so the test
    // also holds for a moved or scaled area.
    const Eng::Vector3 local = bounds->InverseTransformPoint(Eng::Vector3(position.x, position.y, 0));
    return bounds->rect().Contains(Eng::Vector2(local.x, local.y));
}

void FixedJoystickView::UpdateJoystickDirection(Eng::Vector2 direction) {
    // A knob still springing back follows the finger at once.
    if (_return) _return.Kill();
    // A direction of (1, 0) puts the knob one radius to the right of its anchor.
    if (Eng::RectTransform* knob = _pointer.Get()) knob->SetAnchoredPosition(direction * JoystickSettings::def().radius);
}

void FixedJoystickView::JoystickStopUsing() {
    Eng::Tweens::Kill(this);
    if (Eng::RectTransform* knob = _pointer.Get())
        _return = Eng::Tweens::AnchorPos(knob, Eng::Vector2(), kReturnDuration).SetId(this);
}

}  // namespace OrvikCore::Game
