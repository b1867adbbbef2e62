/*
 * Sways a camera's local height and roll while a movement axis is held and eases it back to its
 * rest pose on release. Start records the rest values; each Update takes one swing value from
 * Passed and blends height and roll toward the goals it gives. Passed advances the swing, so it
 * must run once per frame.
 */
#include "signals_toolkit/camera/HandheldCamera.h"

#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(HandheldCamera);

void HandheldCamera::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("targetTime", targetTime);
    v.Field("Smooth", Smooth);
    v.Field("AmplitudeHeight", AmplitudeHeight);
    v.Field("AmplitudeRot", AmplitudeRot);
}

void HandheldCamera::Start() {
    MyTransform = transform();
    DefCamPos = transform()->localPosition().y;
    DefCamRot = transform()->localEulerAngles().z;
}

float HandheldCamera::Passed() {
    // Releasing both axes resets the swing, so the next press starts from 0 in the same direction.
    if (Eng::Input::GetAxis("Horizontal") == 0.0f && Eng::Input::GetAxis("Vertical") == 0.0f) {
        Progress = 0.0f;
        PassedStep = 1;
        return 0.0f;
    }
    // One unit takes targetTime seconds, which must not be 0: with targetTime 0.5, a frame of 0.1
    // seconds moves Progress by 0.2.
    Progress += Eng::Time::deltaTime() / targetTime * static_cast<float>(PassedStep);
    if (std::fabs(Progress) >= 1.0f) PassedStep = -PassedStep;
    return Progress;
}

void HandheldCamera::Update() {
    Eng::Transform* t = MyTransform.Get();
    if (!t) return;
    float passed = Passed();
    // Clamped so that a long frame lands on the goal instead of passing it: 0.2 seconds with
    // Smooth 10 gives 2, used as 1.
    const float f = Eng::Mathf::Clamp01(Eng::Time::deltaTime() * Smooth);
    const Eng::Vector3 position = t->localPosition();
    t->SetLocalPosition(Eng::Vector3::Lerp(
        position, {position.x, DefCamPos + passed * AmplitudeHeight, position.z}, f));
    // Full sideways input alone levels the roll; the height was set above and keeps swaying. A
    // partly pressed axis does not match and still rolls.
    if (std::fabs(Eng::Input::GetAxis("Horizontal")) == 1.0f && Eng::Input::GetAxis("Vertical") == 0.0f) passed = 0.0f;
    // Angles read back in 0 .. 360, so the roll moves the short way toward its goal; a plain blend
    // of the numbers would spin the camera whenever the goal dips below 0.
    const Eng::Vector3 euler = t->localEulerAngles();
    t->SetLocalEulerAngles({euler.x, euler.y, Eng::Mathf::LerpAngle(euler.z, DefCamRot + passed * AmplitudeRot, f)});
}

}  // namespace OrvikCore::Tools
