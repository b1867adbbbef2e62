#pragma once

#include <memory>

#include "engine/di/Context.h"

namespace OrvikCore::Game {
class UpgradePropertyDataConfig;
}

namespace OrvikSDK::Modules::IdleArcade {

// The installer of the money suitcase's own context: the suitcase's view, its model (for the
// controller alone) and the controller.
class MoneySuitcaseInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    int _appearRate = 60;
    std::shared_ptr<OrvikCore::Game::UpgradePropertyDataConfig> _rewardAmountUpgradeConfig;
    int _rewardAmountLevel = 1;
};

}  // namespace OrvikSDK::Modules::IdleArcade
