#pragma once

#include "game_framework/behaviours/TinyBehaviour.h"

#include <functional>

namespace OrvikCore::Game {

// Ping-pongs one local coordinate between _min and _max, from wherever the object stands.
class BackAndForthMovement : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    // Picks the coordinate; an axis other than X, Y or Z throws std::out_of_range.
    void Start() override;
    void UpdateSelf(float dt) override;

    float _min = -5;
    float _max = 5;
    Tools::Axis3D _axis{};
    float _speed = 1;
    float _time = 0;
    std::function<void(float)> _setValue;
};

}  // namespace OrvikCore::Game
