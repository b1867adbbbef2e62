/*
 * Keeps a boolean and its picture in step. A click goes through Switch, which flips the value,
 * redraws and then tells listeners; code that sets `on` directly calls Validate to refresh the
 * picture and so announces nothing.
 */
#include "game_framework/ui/settings/SwitchButton.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SwitchButton);

void SwitchButton::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("image", image);
    v.Field("spriteStateOn", spriteStateOn);
    v.Field("spriteStateOff", spriteStateOff);
    v.Field("on", on);
}

Eng::Button* SwitchButton::button() {
    if (!_buttonCached) _buttonCached = GetComponent<Eng::Button>();
    return _buttonCached.Get();
}

void SwitchButton::Start() {
    if (Eng::Button* b = button()) b->onClick.AddListener([this] { Switch(); });
}

void SwitchButton::Switch() {
    on = !on;
    // The picture changes before the dispatch, so listeners find both in the new state.
    Validate();
    onChange.Dispatch(this);
}

void SwitchButton::Validate() {
    if (on) On();
    else Off();
}

void SwitchButton::On() {
    if (image) image->sprite = spriteStateOn;
}

void SwitchButton::Off() {
    if (image) image->sprite = spriteStateOff;
}

}  // namespace OrvikCore::Game
