#pragma once

#include "idle_arcade/api/ILooseRunnerSpeedController.h"
#include "idle_arcade/settings/LooseRigidbodyRunnerSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

// One speed for the runner: the runner settings' speed.
class LooseRunnerDefaultSpeedController : public ILooseRunnerSpeedController {
public:
    float speed() const override { return LooseRigidbodyRunnerSettings::def().speed; }
    void OnStartMove() override {}
};

}  // namespace OrvikSDK::Modules::IdleArcade
