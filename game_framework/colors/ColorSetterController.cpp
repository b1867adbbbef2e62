/*
 * Passes a colour or a palette index on to the setters found on the object and below it. The
 * search runs once, at first use. An index is stored before it is applied, so Start and later
 * validations apply the same entry again.
 */
#include "game_framework/colors/ColorSetterController.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ColorSetterController);

void ColorSetterController::Fields(Eng::FieldVisitor& v) {
    InjCoreBehaviour::Fields(v);
    v.Field("_colorIndex", _colorIndex);
}

const std::vector<ColorSetter*>& ColorSetterController::setters() {
    // The flag, not an empty list, marks the search as done, so finding nothing is also
    // remembered.
    if (!_settersFound) {
        GetComponentsInChildren(_settersCached, true);
        _settersFound = true;
    }
    return _settersCached;
}

// Leaves _colorIndex alone, so the next validation puts the palette colour back.
void ColorSetterController::SetColor(const Eng::Color& color) {
    for (ColorSetter* s : setters()) s->SetColor(color);
}

void ColorSetterController::SetColor(int index) {
    _colorIndex = index;
    ValidateInternal(false);
}

void ColorSetterController::ValidateInternal(bool) {
    for (ColorSetter* s : setters()) s->SetColor(_colorIndex);
}

}  // namespace OrvikCore::Game
