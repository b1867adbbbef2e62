/*
 * Reads a whole number from an upgrade model, which SetConfig finds through the injected
 * controller. The single-upgrade provider makes that lookup itself in Construct, with the config
 * from its own field.
 */
#include "game_framework/providers/UpgradeIntValueProvider.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "game_framework/upgrades/UpgradesController.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UpgradeIntValueProvider);
ENG_REGISTER_TYPE(SingleUpgradeIntValueProvider);

void UpgradeIntValueProvider::Inject(Eng::Di::Injector& in) {
    IntValueProvider::Inject(in);
    in(upgradesController);
}

int UpgradeIntValueProvider::value() {
    // Throws instead of returning a number such as 0, which would pass for a real upgrade value.
    if (!_model) throw std::logic_error("UpgradeIntValueProvider: no upgrade model was set.");
    return _model->valueInt();
}

void UpgradeIntValueProvider::SetConfig(const std::shared_ptr<UpgradePropertyDataConfig>& config) {
    // A missing controller and a config without a model end the same way, in the error below.
    UpgradePropertyModel* model = upgradesController ? upgradesController->GetModel(config) : nullptr;
    if (!model) {
        Eng::Debug::LogError("Didn't get upgrade model for " + (config ? config->id : std::string()));
        return;
    }
    _model = model;
}

void SingleUpgradeIntValueProvider::Construct() {
    UpgradeIntValueProvider::Construct();
    // Needs the controller injected and _upgradeConfig filled by now; if the lookup fails, _model
    // stays null and value() throws.
    SetConfig(_upgradeConfig);
}

void SingleUpgradeIntValueProvider::Fields(Eng::FieldVisitor& v) {
    UpgradeIntValueProvider::Fields(v);
    v.Field("_upgradeConfig", _upgradeConfig);
}

}  // namespace OrvikCore::Game
