/*
 * Holds the palette base, two setters that apply a colour to renderers or particle systems, and
 * the controller that drives them. A call with an index goes from the controller to each setter,
 * which looks the entry up in its own palette and passes the colour to its own override. A direct
 * colour skips the palettes.
 */
#include "game_framework/colors/ColorSetters.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(MaterialPropertyBlockColorSetter);
ENG_REGISTER_TYPE(ParticleSystemMainColorSetter);
ENG_REGISTER_TYPE(ColorSetterController);

void ColorSetter::Fields(Eng::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("_colors", _colors);
}

void MaterialPropertyBlockColorSetter::Fields(Eng::FieldVisitor& v) {
    ColorSetter::Fields(v);
    v.Field("_renderers", _renderers);
    v.Field("_materialIndex", _materialIndex);
    v.Field("_materialPropertyNameId", _materialPropertyNameId);
}

void MaterialPropertyBlockColorSetter::SetColor(const Eng::Color& color) {
    for (const Eng::Ref<Eng::Renderer>& ref : _renderers) {
        Eng::Renderer* r = ref.Get();
        // A reference that yields null is skipped, so the other renderers still get the colour.
        if (!r) continue;
        Eng::MaterialPropertyBlock block;
        block.SetColor(_materialPropertyNameId, color);
        r->SetPropertyBlock(block, _materialIndex);
    }
}

void ParticleSystemMainColorSetter::Fields(Eng::FieldVisitor& v) {
    ColorSetter::Fields(v);
    v.Field("_particleSystems", _particleSystems);
}

void ParticleSystemMainColorSetter::SetColor(const Eng::Color& color) {
    for (const Eng::Ref<Eng::ParticleSystem>& ref : _particleSystems) {
        Eng::ParticleSystem* p = ref.Get();
        if (!p) continue;
        // Set before the replay, so the effect starts again with the new colour already in place.
        p->startColor = color;
        p->Stop(true);
        p->Play(true);
    }
}

void ColorSetterController::Fields(Eng::FieldVisitor& v) {
    InjCoreBehaviour::Fields(v);
    v.Field("_colorIndex", _colorIndex);
}

const std::vector<ColorSetter*>& ColorSetterController::setters() {
    // Setters added below the object after the first search are not picked up.
    if (!_settersFound) {
        GetComponentsInChildren(_settersCached, true);
        _settersFound = true;
    }
    return _settersCached;
}

void ColorSetterController::SetColor(const Eng::Color& color) {
    for (ColorSetter* s : setters()) s->SetColor(color);
}

void ColorSetterController::SetColor(int index) {
    // Must be stored first, because ValidateInternal reads the index from the field.
    _colorIndex = index;
    ValidateInternal(false);
}

// The animate argument is ignored and the colour changes at once. An index outside one setter's
// palette throws and ends the loop, so the setters after it keep their old colour.
void ColorSetterController::ValidateInternal(bool) {
    for (ColorSetter* s : setters()) s->SetColor(_colorIndex);
}

}  // namespace OrvikCore::Game
