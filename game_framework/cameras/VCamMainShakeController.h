#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"

namespace Eng {
class CameraNoise;
}

namespace OrvikCore::Game {

class VirtualCameraController;

// Shakes the main virtual camera through its noise: the amplitude gain jumps to the intensity and
// falls linearly back to 0.
class VCamMainShakeController : public CoreController {
public:
    static constexpr const char* kNoNoise = "The main virtual camera has no noise to shake.";

    VirtualCameraController* virtualCameraController = nullptr;

    ~VCamMainShakeController() override;

    void Construct() override;
    // Over `time` seconds of game time; a new shake replaces the one under way.
    void Shake(float intensity, float time);

protected:
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(virtualCameraController);
    }

private:
    Eng::Ref<Eng::CameraNoise> _perlin;
};

}  // namespace OrvikCore::Game
