/*
 * Places the floating joystick: the whole view moves to the given position, and the knob is offset
 * within it.
 */
#include "game_framework/views/ui/JoystickView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/settings/JoystickSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(JoystickView);

void JoystickView::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_pointer", _pointer);
}

void JoystickView::UpdateJoystickPosition(Eng::Vector2 position) {
    transform()->SetPosition(Eng::Vector3(position.x, position.y, 0));
}

void JoystickView::UpdateJoystickDirection(Eng::Vector2 direction) {
    // Anchored position is relative to the knob's anchor, so the knob travels with the view; at
    // radius 100, (0, 0.5) puts it 50 up.
    if (Eng::RectTransform* knob = _pointer.Get()) knob->SetAnchoredPosition(direction * JoystickSettings::def().radius);
}

}  // namespace OrvikCore::Game
