#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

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

// Holds its world angles.
class KeepRotation : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    Eng::Vector3 _angles;
};

// Turns about an axis of its own space.
class SimpleRotate : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    Eng::Vector3 _axis{0, 1, 0};
    float _speed = 180;  // degrees per second
};

// Bobs along an axis on a sine wave, around its start position or the parent's origin.
class WaveMovement : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void UpdateSelf(float dt) override;

    float _frequency = 0;
    float _amplitude = 0;
    float _offset = 0;
    Eng::Vector3 _axis;
    bool _applyOrigin = false;
    Eng::Vector3 _origin;
    float _time = 0;
};

}  // namespace OrvikCore::Game
