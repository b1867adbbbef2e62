#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game_framework/colors/ColorSetter.h"

#include <string>
#include <vector>

namespace Eng {
class Renderer;
}  // namespace Eng

namespace OrvikCore::Game {

// Gives each listed renderer a property block holding only the colour, for one material slot,
// so the shared material and every other object using it keep their colour.
class MaterialPropertyBlockColorSetter : public ColorSetter {
public:
    using ColorSetter::SetColor;
    void SetColor(const Eng::Color& color) override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    std::vector<Eng::Ref<Eng::Renderer>> _renderers;
    int _materialIndex = 0;
    std::string _materialPropertyNameId;  // the shader colour property's name
};

}  // namespace OrvikCore::Game
