/*
 * Exposes the palette that the concrete setters share as a named field.
 */
#include "game_framework/colors/ColorSetter.h"

#include "engine/render/Renderer.h"

namespace OrvikCore::Game {

void ColorSetter::Fields(Eng::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("_colors", _colors);
}

}  // namespace OrvikCore::Game
