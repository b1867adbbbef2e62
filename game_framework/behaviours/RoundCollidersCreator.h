#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace OrvikCore::Game {

// A tool that rebuilds its children as a ring: _amount instances of the blueprint, each turned
// about _axis by an equal share of a full turn.
class RoundCollidersCreator : public Eng::Component {
public:
    void Create();
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Transform> _blueprint;
    int _amount = 0;
    Eng::Vector3 _axis{1, 0, 0};
};

}  // namespace OrvikCore::Game
