/*
 * Puts a transform at a new random offset around its rest position each frame until the timer runs
 * out, then back at rest. While idle it still writes the rest position every frame, so a lasting
 * local move needs originalPos changed too.
 */
#include "signals_toolkit/camera/CameraShake.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(CameraShake);

void CameraShake::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("camTransform", camTransform);
    v.Field("shakeDuration", shakeDuration);
    v.Field("shakeAmount", shakeAmount);
    v.Field("decreaseFactor", decreaseFactor);
}

void CameraShake::Awake() {
    // OnEnable reads the rest position through camTransform, so the fallback must be in place
    // before it.
    if (!camTransform) camTransform = transform();
}

void CameraShake::OnEnable() {
    if (Eng::Transform* t = camTransform.Get()) originalPos = t->localPosition();
}

void CameraShake::Update() {
    Eng::Transform* t = camTransform.Get();
    if (!t) return;
    if (shakeDuration > 0.0f) {
        t->SetLocalPosition(originalPos + Eng::Random::insideUnitSphere() * shakeAmount);
        // With decreaseFactor 2, a shakeDuration of 1 lasts half a second.
        shakeDuration -= Eng::Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        t->SetLocalPosition(originalPos);
    }
}

}  // namespace OrvikCore::Tools
