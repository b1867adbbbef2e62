/*
 * Looks up and changes colours by property name in small lists that are scanned from the front, so
 * the first entry with an exactly equal name wins. Both setters overwrite that entry or append a
 * new one, which keeps names unique as long as colours are added through them. The two classes
 * differ in their answer for a missing name: white from a material, clear from a block.
 */
#include "engine/render/Material.h"

#include "engine/data/TypeRegistry.h"

namespace Eng {

ENG_REGISTER_TYPE(Material);

void NamedColor::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}

void Material::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("colors", colors);
}

// The pointer leads into the colors vector, so it holds only until a colour is added or removed.
const NamedColor* Material::FindColor(std::string_view property) const {
    for (const NamedColor& c : colors) {
        if (c.name == property) return &c;
    }
    return nullptr;
}

Color Material::GetColor(std::string_view property) const {
    const NamedColor* c = FindColor(property);
    return c ? c->value : Color::white;
}

void Material::SetColor(std::string_view property, const Color& value) {
    for (NamedColor& c : colors) {
        if (c.name == property) {
            c.value = value;
            return;
        }
    }
    colors.push_back({std::string(property), value});
}

bool MaterialPropertyBlock::HasColor(std::string_view property) const {
    for (const NamedColor& c : _colors) {
        if (c.name == property) return true;
    }
    return false;
}

Color MaterialPropertyBlock::GetColor(std::string_view property) const {
    for (const NamedColor& c : _colors) {
        if (c.name == property) return c.value;
    }
    // Clear can also be a stored colour, so callers that must tell the two apart ask HasColor
    // first.
    return Color::clear;
}

void MaterialPropertyBlock::SetColor(std::string_view property, const Color& value) {
    for (NamedColor& c : _colors) {
        if (c.name == property) {
            c.value = value;
            return;
        }
    }
    _colors.push_back({std::string(property), value});
}

}  // namespace Eng
