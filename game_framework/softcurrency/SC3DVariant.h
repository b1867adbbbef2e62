#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace OrvikCore::Game {

// One look of a currency piece: its object, its solid collider and its pick-up sensor.
class SC3DVariant : public Eng::Behaviour {
public:
    Eng::Collider* collider() const { return _collider.Get(); }
    Eng::Collider* sensor() const { return _sensor.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Collider> _collider;
    Eng::Ref<Eng::Collider> _sensor;
};

}  // namespace OrvikCore::Game
