#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace OrvikCore::Tools {

// Two-finger pan and pinch zoom of the camera on the same object.
class PanAndZoom : public Eng::Behaviour {
public:
    float perspectiveZoomSpeed = 0.25f;
    float orthoZoomSpeed = 0.25f;
    Eng::Vector2 initialMidpoint;
    Eng::Vector2 initialSceenMidPoint;
    float maximumOrthoSize = 0.0f;  // taken at start
    float maximumFOVSize = 0.0f;    // taken at start

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace OrvikCore::Tools
