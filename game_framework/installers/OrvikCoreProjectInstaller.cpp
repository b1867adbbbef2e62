/*
 * Sets the frame rate and the tween capacity, then fills the project container in one fixed
 * sequence. Ads and upgrades depend on settings read at that moment; the other steps run in every
 * case. A derived installer can replace the remote config service by overriding its virtual step.
 */
#include "game_framework/installers/OrvikCoreProjectInstaller.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game_framework/controllers/project/OCCheatCommandsController.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/remoteconfig/RemoteConfigFetcher.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(OrvikCoreProjectInstaller);

using Tools::Extensions::ContainerExtensions;

void OrvikCoreProjectInstaller::Fields(Eng::FieldVisitor& v) { v.Field("_targetFrameRate", _targetFrameRate); }

std::shared_ptr<Eng::ISaveStore> OrvikCoreProjectInstaller::SaveStore() {
    // Resolving gives a pointer to the bound shared pointer; returning what it points to makes a
    // copy, so the caller shares ownership of the store.
    return *Container().Resolve<std::shared_ptr<Eng::ISaveStore>>();
}

// The steps run in this order, and eager services are made in binding order. Each step of more
// than a line or two is written in its own file under project/.
void OrvikCoreProjectInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    Eng::Application::SetTargetFrameRate(_targetFrameRate);
    Eng::Tweens::SetTweensCapacity(500, 250);
    BindTransitionOverlay();
    BindRemoteConfigService();
    BindAppVersion();
    BindMisc();
    BindSaveProperties();
    if (GameCoreSettings::def().ads.enabled()) BindAds();
    // SaveStore() resolves right here, in the middle of the installation, so the store has to be
    // bound before this step runs.
    if (GameCoreSettings::def().upgrades.enable.value())
        ContainerExtensions::BindDefault<UpgradesController>(c).WithArguments(SaveStore());
    c.BindInterfacesAndSelfTo<OrvikSignals::SignalHub>().AsSingle().NonLazy().WithArguments(std::string(OCStr::Project));
    ContainerExtensions::BindDefault<OCCheatCommandsController>(c);
    ContainerExtensions::BindDefault<PauseController>(c);
    BindPn();
}

void OrvikCoreProjectInstaller::BindRemoteConfigService() {
    // Both interfaces lead to one object, so the fetcher that gets initialized is the one its
    // users receive.
    Container().Bind<IRemoteConfigFetcher, Eng::Di::IInitializable>().To<RemoteConfigFetcherEngineRC>().AsSingle().NonLazy();
}

}  // namespace OrvikCore::Game
