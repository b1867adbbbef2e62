#include "game_framework/installers/OrvikCoreProjectInstaller.h"

#include "engine/core/Application.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game_framework/appversion/AppVersionControllers.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/controllers/project/SlowMotionController.h"
#include "game_framework/notifications/PushNotifications.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/remoteconfig/RemoteConfigFetcher.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/saves/FrameworkSaveData.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/signals/SignalHub.h"

#include <string>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(OrvikCoreProjectInstaller);

using Tools::Extensions::ContainerExtensions;

void OrvikCoreProjectInstaller::Fields(Eng::FieldVisitor& v) { v.Field("_targetFrameRate", _targetFrameRate); }

std::shared_ptr<Eng::ISaveStore> OrvikCoreProjectInstaller::SaveStore() {
    return *Container().Resolve<std::shared_ptr<Eng::ISaveStore>>();
}

void OrvikCoreProjectInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    Eng::Application::SetTargetFrameRate(_targetFrameRate);
    Eng::Tweens::SetTweensCapacity(500, 250);

    BindTransitionOverlay();
    BindRemoteConfigService();
    BindAppVersion();
    BindMisc();
    BindSaveProperties();

    c.BindInterfacesAndSelfTo<OrvikSignals::SignalHub>().AsSingle().NonLazy().WithArguments(std::string(OCStr::Project));
    ContainerExtensions::BindDefault<PauseController>(c);

    BindPn();
}

void OrvikCoreProjectInstaller::BindTransitionOverlay() {
    const Eng::AssetRef& manager = GameCoreSettings::def().transitionOverlay.manager;
    const Eng::SceneObject* prefab = manager.IsValid() ? Eng::Assets::LoadTemplate(manager.key()) : nullptr;
    Container().BindInterfacesAndSelfTo<TransitionOverlayManager>().FromComponentInNewPrefab(prefab).AsSingle();
}

void OrvikCoreProjectInstaller::BindRemoteConfigService() {
    Container().Bind<IRemoteConfigFetcher, Eng::Di::IInitializable>().To<RemoteConfigFetcherEngineRC>().AsSingle().NonLazy();
}

void OrvikCoreProjectInstaller::BindAppVersion() {
    Eng::Di::Container& c = Container();
    c.Bind<LastRunAppVersionSaveProperty>().AsSingle().NonLazy().WithArguments(SaveStore());
    c.Bind<LastRunAppVersionController>().AsSingle().NonLazy();
    // It asks for the backup controller itself, so the backup is still made before the reset.
    if (GameCoreSettings::def().levels.resetProgressOfLoopedLevels.value())
        c.Bind<ResetProgressOfLoopedLevelsController>().AsSingle().NonLazy();
    c.Bind<SavesBackupController>().AsSingle().NonLazy();
}

void OrvikCoreProjectInstaller::BindMisc() {
    Eng::Di::Container& c = Container();
    c.Bind<SlowMotionController>().AsSingle();
    c.Bind<EngineEventProvider>().FromNewComponentOnNewSceneObject().WithSceneObjectName(OCStr::EngineEventProvider).AsSingle();
}

void OrvikCoreProjectInstaller::BindSaveProperties() {
    Eng::Di::Container& c = Container();
    const std::shared_ptr<Eng::ISaveStore> store = SaveStore();
    if (GameCoreSettings::def().softCurrency.enableSoftCurrency.value())
        ContainerExtensions::BindDefault<SoftCurrencyAmountSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<MusicEnabledSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<SoundsEnabledSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<HapticEnabledSaveProperty>(c).WithArguments(store);
    c.BindInterfacesAndSelfTo<GameComplexityTunerBiasSaveProperty>().AsSingle().WithArguments(store);
    c.BindInterfacesAndSelfTo<BonusLevelsSaveData>().AsSingle().WithArguments(store);
    c.BindInterfacesAndSelfTo<BoostersSaveData>().AsSingle().WithArguments(store);
}

void OrvikCoreProjectInstaller::BindPn() {
    Eng::Di::Container& c = Container();
    c.Bind<IPushNotificationsHandler>().To<AndroidNotificationsHandler>().AsSingle();
    if (GameCoreSettings::def().pushNotifications.enableBrelo.value()) {
        c.BindInterfacesAndSelfTo<BreloPushNotificationSaveData>().AsSingle().WithArguments(SaveStore());
        ContainerExtensions::BindDefault<BreloPushNotificationScheduler>(c);
    }
}

}  // namespace OrvikCore::Game
