#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Tools {

// Sways the camera up and down and rolls it a little while the movement axes are in use, and
// settles it back when they rest.
class HandheldCamera : public Eng::Behaviour {
public:
    float targetTime = 0.2f;  // seconds for the sway to go from rest to one side
    float Smooth = 10.0f;
    float AmplitudeHeight = 0.1f;
    float AmplitudeRot = 1.5f;  // degrees
    float Progress = 0.0f;
    int PassedStep = 1;
    float DefCamPos = 0.0f;  // local height at start
    float DefCamRot = 0.0f;  // local roll at start
    Eng::Ref<Eng::Transform> MyTransform;

    // The sway's phase this frame: a triangle wave between about -1 and 1, 0 at rest.
    float Passed();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace OrvikCore::Tools
