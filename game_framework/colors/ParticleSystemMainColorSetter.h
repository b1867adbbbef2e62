#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game_framework/colors/ColorSetter.h"

#include <vector>

namespace Eng {
class ParticleSystem;
}  // namespace Eng

namespace OrvikCore::Game {

// Sets the start colour of each listed effect and replays it with its children so the colour
// shows at once.
class ParticleSystemMainColorSetter : public ColorSetter {
public:
    using ColorSetter::SetColor;
    void SetColor(const Eng::Color& color) override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    std::vector<Eng::Ref<Eng::ParticleSystem>> _particleSystems;
};

}  // namespace OrvikCore::Game
