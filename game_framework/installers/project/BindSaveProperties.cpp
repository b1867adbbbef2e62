/*
 * Binds the saved player values as singles that all receive one save store, fetched once at the
 * top. The soft-currency amount is left out when that currency is disabled, while the others are
 * bound whatever the settings say. A value added here needs the same argument to share that store.
 */
#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/saves/FrameworkSaveData.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreProjectInstaller::BindSaveProperties() {
    Eng::Di::Container& c = Container();
    const std::shared_ptr<Eng::ISaveStore> store = SaveStore();
    // With the currency off nothing here binds the amount, so whatever injects it depends on this
    // setting too.
    if (GameCoreSettings::def().softCurrency.enableSoftCurrency.value())
        ContainerExtensions::BindDefault<SoftCurrencyAmountSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<MusicEnabledSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<SoundsEnabledSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<HapticEnabledSaveProperty>(c).WithArguments(store);
    c.BindInterfacesAndSelfTo<GameComplexityTunerBiasSaveProperty>().AsSingle().WithArguments(store);
    c.BindInterfacesAndSelfTo<BonusLevelsSaveData>().AsSingle().WithArguments(store);
    c.BindInterfacesAndSelfTo<BoostersSaveData>().AsSingle().WithArguments(store);
}

}  // namespace OrvikCore::Game
