#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"

namespace Eng {

// A colour under a shader property name ("_Color", "_EmissionColor" ...).
struct NamedColor {
    std::string name;
    Color value = Color::white;
    void Fields(FieldVisitor& v);
};

// How a renderer draws: a shader's colour properties. A data asset, shared by every renderer
// that lists it, so changing one changes them all.
class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";

    std::string name;
    std::vector<NamedColor> colors;

    bool HasColor(std::string_view property) const { return FindColor(property) != nullptr; }
    // White for a property the material does not have.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color color() const { return GetColor(kMainColor); }
    void SetColor(const Color& value) { SetColor(kMainColor, value); }

    void Fields(FieldVisitor& v);

private:
    const NamedColor* FindColor(std::string_view property) const;
};

// Per-renderer overrides of material properties that leave the shared material alone.
class MaterialPropertyBlock {
public:
    bool isEmpty() const { return _colors.empty(); }
    void Clear() { _colors.clear(); }
    bool HasColor(std::string_view property) const;
    // Clear (all zero) for a property the block does not hold.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    const std::vector<NamedColor>& colors() const { return _colors; }

private:
    std::vector<NamedColor> _colors;
};

}  // namespace Eng
