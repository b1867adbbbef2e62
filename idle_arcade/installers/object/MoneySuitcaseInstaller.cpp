/*
 * Sets up the suitcase's context from three serialized fields and a view found below the
 * installer's object. The fields are packed into a model at install time, and the controller is
 * bound after the view and the model it works with.
 */
#include "idle_arcade/installers/object/MoneySuitcaseInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"
#include "idle_arcade/controllers/object/MoneySuitcaseController.h"
#include "idle_arcade/models/MoneySuitcaseModel.h"
#include "idle_arcade/views/money/MoneySuitcaseView.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MoneySuitcaseInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

void MoneySuitcaseInstaller::Fields(Eng::FieldVisitor& v) {
    MonoInstaller::Fields(v);
    v.Field("_appearRate", _appearRate);
    v.Field("_rewardAmountUpgradeConfig", _rewardAmountUpgradeConfig);
    v.Field("_rewardAmountLevel", _rewardAmountLevel);
}

void MoneySuitcaseInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    c.Bind<MoneySuitcaseView>().FromInstance(GetComponentInChildren<MoneySuitcaseView>(true));
    // The model is built right here, so it takes the field values as they stand when the bindings
    // are installed. The condition limits it to the controller: another class in this context
    // asking for the model does not get this binding.
    c.Bind<MoneySuitcaseModel>()
        .FromSharedInstance(
            std::make_shared<MoneySuitcaseModel>(_appearRate, _rewardAmountUpgradeConfig, _rewardAmountLevel))
        .WhenInjectedInto<MoneySuitcaseController>();
    ContainerExtensions::BindDefault<MoneySuitcaseController>(c);
}

}  // namespace OrvikSDK::Modules::IdleArcade
