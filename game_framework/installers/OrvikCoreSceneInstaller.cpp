#include "game_framework/installers/OrvikCoreSceneInstaller.h"

#include "engine/di/Container.h"
#include "game_framework/complexity/GameComplexityTuner.h"
#include "game_framework/controllers/scene/RoutineRunner.h"
#include "game_framework/fever/Fever.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/levels/LevelMarkers.h"
#include "game_framework/factories/BlueprintFactory.h"
#include "game_framework/scenes/SceneLoader.h"
#include "game_framework/ui/overlays/OverlayScreenController.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "game_framework/properties/IsTutorialActiveRuntimeProperty.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/themes/LevelThemes.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/input/EventCatcher.h"

#include <memory>

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreSceneInstaller::Inject(Eng::Di::Injector& in) {
    MonoInstaller::Inject(in);
    in(projectHub);
}

void OrvikCoreSceneInstaller::Fields(Eng::FieldVisitor& v) {
    v.Field("_mainCamera", _mainCamera);
    v.Field("_windowContainer", _windowContainer);
}

void OrvikCoreSceneInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    const GameCoreSettings& settings = GameCoreSettings::def();

    c.Bind<Eng::Camera>().FromInstance(_mainCamera.Get());
    c.Bind<WindowContainer>().FromInstance(_windowContainer.Get());
    _currSceneName = currSceneName();
    c.Bind<std::string>().WithId(OCStr::CurrSceneName).FromInstance(&_currSceneName);
    BindSignalHub();
    ContainerExtensions::BindDefault<SceneLoader>(c);

    ContainerExtensions::BindDefault<RoutineRunner>(c);

    if (settings.eventCatcher.enableCast) BindEventCatcherCast();
    if (settings.eventCatcher.enableSwipe) BindEventCatcherSwipe();
    if (settings.themes.useThemes) BindThemeController();

    BindOverlayScreen();
    c.BindFactory<UIWindow*(Eng::SceneObject*, Eng::Transform*), UIWindowFactory>()
        .FromFactory<BlueprintFactoryEx<UIWindow>>();
    if (IsGCTEnable()) {
        ContainerExtensions::BindDefault<GameComplexityTunerCalculateController>(c);
        ContainerExtensions::BindDefault<GameComplexityTunerActivateController>(c);
    }

    c.BindInterfacesAndSelfTo<IsTutorialActiveRuntimeProperty>().AsSingle();
}

bool OrvikCoreSceneInstaller::IsGCTEnable() const {
    if (!GameCoreSettings::def().gameComplexityTuner.enable.value()) return false;
    const Level* starting = LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
    return !(starting && starting->GetComponent<LevelGCTDisable>());
}

void OrvikCoreSceneInstaller::BindThemeController() { ContainerExtensions::BindDefault<LevelThemeController>(Container()); }

void OrvikCoreSceneInstaller::BindFeverController() { ContainerExtensions::BindDefault<FeverController>(Container()); }

void OrvikCoreSceneInstaller::BindOverlayScreen() { ContainerExtensions::BindDefault<OverlayScreenController>(Container()); }

void OrvikCoreSceneInstaller::BindSignalHub() {
    Eng::Di::Container& c = Container();
    c.Bind<OrvikSignals::SignalHub>().WithId(OCStr::Project).FromInstance(projectHub);
    // Owned by the scene container: it leaves the project hub's tree when the scene ends.
    c.Bind<OrvikSignals::SignalHub>().FromSharedInstance(projectHub->CreateSub(OCStr::Scene));
}

void OrvikCoreSceneInstaller::BindEventCatcherCast() {
    using Tools::CastEventCatcher;
    const GameCoreSettings::EventCatcher& catcher = GameCoreSettings::def().eventCatcher;
    if (catcher.IsSphere()) {
        ContainerExtensions::BindInterfacesAndBaseTo<CastEventCatcher, Tools::SphereCastEventCatcher>(Container())
            .AsSingle()
            .WithArguments(catcher.radius);
    } else if (catcher.IsRay()) {
        ContainerExtensions::BindInterfacesAndBaseTo<CastEventCatcher, Tools::RayCastEventCatcher>(Container()).AsSingle();
    }
}

void OrvikCoreSceneInstaller::BindEventCatcherSwipe() {
    ContainerExtensions::BindDefault<Tools::SwipeEventCatcher>(Container());
}

}  // namespace OrvikCore::Game
