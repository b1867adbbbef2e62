#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Tools {

// Shakes a transform's local position while shakeDuration runs down; set shakeDuration to start.
class CameraShake : public Eng::Behaviour {
public:
    Eng::Ref<Eng::Transform> camTransform;  // its own transform when none is set
    float shakeDuration = 0.0f;             // seconds left
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;            // how fast shakeDuration runs down
    Eng::Vector3 originalPos;               // taken when enabled

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace OrvikCore::Tools
