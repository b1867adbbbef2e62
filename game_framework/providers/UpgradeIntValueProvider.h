#pragma once

#include <memory>

#include "game_framework/providers/ValueProvider.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"

namespace OrvikCore::Game {

class UpgradePropertyModel;
class UpgradesController;

// An upgrade's current value, truncated to a whole number. A model must be set (SetConfig or
// SetModel) before the value is read.
class UpgradeIntValueProvider : public IntValueProvider {
public:
    UpgradesController* upgradesController = nullptr;

    int value() override;
    // Logs "Didn't get upgrade model for " + id and keeps the model it had when there is none.
    void SetConfig(const std::shared_ptr<UpgradePropertyDataConfig>& config);
    void SetModel(UpgradePropertyModel* model) { _model = model; }
    UpgradePropertyModel* model() const { return _model; }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    UpgradePropertyModel* _model = nullptr;
};

// The same for the one upgrade its designer names, set at injection.
class SingleUpgradeIntValueProvider : public UpgradeIntValueProvider {
public:
    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    std::shared_ptr<UpgradePropertyDataConfig> _upgradeConfig;
};

}  // namespace OrvikCore::Game
