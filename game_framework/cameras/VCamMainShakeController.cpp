/*
 * Shakes a camera by tweening its noise gain down to 0. Construct takes the noise from the main
 * camera, so the cameras must be registered by then; Shake drives it with one tween under this
 * object's id, which the next shake or the destructor kills.
 */
#include "game_framework/cameras/VCamMainShakeController.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game_framework/cameras/VirtualCameraController.h"

namespace OrvikCore::Game {

VCamMainShakeController::~VCamMainShakeController() { Eng::Tweens::Kill(this); }

void VCamMainShakeController::Construct() {
    if (Eng::VirtualCamera* main = virtualCameraController->main()) _perlin = main->GetComponent<Eng::CameraNoise>();
}

void VCamMainShakeController::Shake(float intensity, float time) {
    Eng::Tweens::Kill(this);
    Eng::CameraNoise* perlin = _perlin.Get();
    if (!perlin) {
        Eng::Debug::LogError(kNoNoise);
        return;
    }
    // With intensity 2, t = 0.25 gives a gain of 1.5. The callback holds the noise reference, not
    // this, and skips a noise that is gone.
    Eng::Tweens::Float(0.0f, 1.0f, time,
                       [perlin = _perlin, intensity](float t) {
                           if (Eng::CameraNoise* noise = perlin.Get())
                               noise->amplitudeGain = intensity + (0.0f - intensity) * Eng::Mathf::Clamp01(t);
                       })
        .SetEase(Eng::Ease::Linear)
        .SetId(this)
        .SetLink(perlin->sceneObject());
}

}  // namespace OrvikCore::Game
