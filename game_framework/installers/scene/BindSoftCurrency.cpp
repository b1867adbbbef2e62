/*
 * Sets up a scene's soft currency: the controllers that credit and present picks, a collect model
 * given the save store, and a pool of pieces built from the settings' prefab. The order of the
 * bindings matters, and the save store has to be resolvable before the first of them is made. The
 * magnet and the scatter are extras, each behind its own switch.
 */
#include <memory>

#include "engine/data/Assets.h"
#include "engine/di/Container.h"
#include "engine/services/SaveStore.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SoftCurrencyConsumersController.h"
#include "game_framework/softcurrency/SoftCurrencyFactory.h"
#include "game_framework/softcurrency/SoftCurrencyMagnetController.h"
#include "game_framework/softcurrency/SoftCurrencyPresenter.h"
#include "game_framework/softcurrency/SoftCurrencyScatterController.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

// The consumers controller comes first: it subscribes to picks while it is injected, so a pick is
// credited before the presenter, which subscribes at its initialisation, moves the piece.
void OrvikCoreSceneInstaller::BindSoftCurrency() {
    Eng::Di::Container& c = Container();
    const SoftCurrencySettings& settings = GameCoreSettings::def().softCurrency;
    // Resolve yields a pointer to the shared pointer, dereferenced at once, so the store must be
    // bound before this runs; the copy shares ownership with the binding.
    const std::shared_ptr<Eng::ISaveStore> store = *c.Resolve<std::shared_ptr<Eng::ISaveStore>>();
    ContainerExtensions::BindDefault<SoftCurrencyConsumersController>(c);
    ContainerExtensions::BindDefault<PlayerSoftCurrencyCollectModel>(c).WithArguments(store);
    ContainerExtensions::BindDefault<SoftCurrencyPresenter>(c);
    c.BindInterfacesAndSelfTo<SoftCurrencyFactoryRequestProvider>().AsSingle();
    const Eng::SceneObject* piece =
        settings.blueprint3D.IsValid() ? Eng::Assets::LoadTemplate(settings.blueprint3D.key()) : nullptr;
    // Pieces are reused through this pool and grouped under ScPool; an invalid blueprint still
    // binds it, with a null prefab.
    c.BindMemoryPool<SoftCurrencyView::Pool>().FromComponentInNewPrefab<SoftCurrencyView>(piece).UnderTransformGroup(
        "ScPool");
    if (settings.enableMagnet) ContainerExtensions::BindDefault<SoftCurrencyMagnetController>(c);
    if (settings.scatter.enable) ContainerExtensions::BindDefault<SoftCurrencyScatterController>(c);
}

}  // namespace OrvikCore::Game
