#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace OrvikCore::Game {

// Recolours something from a palette.
class ColorSetter : public Eng::Component {
public:
    virtual void SetColor(const Eng::Color& color) = 0;
    // That entry of the palette; an index outside it is the caller's error (std::out_of_range).
    void SetColor(int index) { SetColor(_colors.at(static_cast<std::size_t>(index))); }

    const std::vector<Eng::Color>& colors() const { return _colors; }
    void Fields(Eng::FieldVisitor& v) override;

protected:
    ColorSetter() = default;
    std::vector<Eng::Color> _colors;
};

}  // namespace OrvikCore::Game
