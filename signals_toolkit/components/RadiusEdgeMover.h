#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace OrvikCore::Tools {

// Places its object on a circle in the local XZ plane.
class RadiusEdgeMover : public Eng::Behaviour {
public:
    float angle = 0.0f;  // degrees
    float radius = 0.0f;
    Eng::Vector3 offset;

    // Local position = (radius cos(angle) + offset.x, offset.y, radius sin(angle) + offset.z).
    void Set();

    void Fields(Eng::FieldVisitor& v) override;
};

}  // namespace OrvikCore::Tools
