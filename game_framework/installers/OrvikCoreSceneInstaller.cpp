/*
 * Fills the gameplay scene's container from references held by the installer and from switches in
 * the game settings. InstallBindings sets up the camera brain, binds the scene objects, scene name
 * and signal hub ahead of the services, then adds optional features behind their switches. Several
 * steps are virtual, so a derived installer can replace one and keep its place in the order.
 */
#include "game_framework/installers/OrvikCoreSceneInstaller.h"

#include "engine/di/Container.h"
#include "game_framework/cameras/VCamMainShakeController.h"
#include "game_framework/complexity/GameComplexityTunerActivateController.h"
#include "game_framework/complexity/GameComplexityTunerCalculateController.h"
#include "game_framework/controllers/scene/RoutineRunner.h"
#include "game_framework/factories/BlueprintFactory.h"
#include "game_framework/fever/FeverController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/levels/LevelMarkers.h"
#include "game_framework/properties/IsTutorialActiveRuntimeProperty.h"
#include "game_framework/scenes/SceneLoader.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/themes/LevelThemes.h"
#include "game_framework/ui/MainCanvas.h"
#include "game_framework/ui/overlays/OverlayScreenController.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "signals_toolkit/input/SwipeEventCatcher.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreSceneInstaller::Inject(Eng::Di::Injector& in) {
    MonoInstaller::Inject(in);
    in(projectHub);
}

void OrvikCoreSceneInstaller::Fields(Eng::FieldVisitor& v) {
    v.Field("_mainCamera", _mainCamera);
    v.Field("_virtualCameraBrain", _virtualCameraBrain);
    v.Field("_virtualCameraBrainUpdateMethod", _virtualCameraBrainUpdateMethod);
    v.Field("_windowContainer", _windowContainer);
}

// The steps run in this order, and eager services are made in binding order. Each step of more
// than a line or two is written in its own file under scene/.
void OrvikCoreSceneInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // The switches are read during installation, so a changed setting reaches these bindings at
    // the next scene load.
    const GameCoreSettings& settings = GameCoreSettings::def();
    // Without a brain reference the chosen update method is simply not applied.
    if (Eng::CameraBrain* brain = _virtualCameraBrain.Get()) brain->SetUpdateMethod(_virtualCameraBrainUpdateMethod);
    BindSceneObjects();
    BindCurrSceneName();
    // The hub goes ahead of the services below, so an eager one that asks for it while being made
    // finds it bound.
    BindSignalHub();
    ContainerExtensions::BindDefault<SceneLoader>(c);
    ContainerExtensions::BindDefault<RoutineRunner>(c);
    // The canvas is a component already in the scene hierarchy, not a new object, and NonLazy has
    // it looked up without waiting for a request.
    c.BindInterfacesAndSelfTo<MainCanvas>().FromComponentInHierarchy(true).AsSingle().NonLazy();
    BindVirtualCameras();
    if (settings.softCurrency.enableSoftCurrency.value()) BindSoftCurrency();
    if (settings.eventCatcher.enableCast) BindEventCatcherCast();
    if (settings.eventCatcher.enableSwipe) BindEventCatcherSwipe();
    // The question goes through a virtual method, so a game can decide on seasons by something
    // other than the settings.
    if (IsSeasonsProgressEnable()) BindSeasons();
    if (settings.levels.enableLevelProgress.value()) BindLevelProgress();
    if (settings.controls.enableJoystick) BindJoystick();
    if (settings.controls.enableSlideControl) BindSlideControl();
    if (settings.themes.useThemes) BindThemeController();
    if (settings.bonusLevels.enable.value()) BindBonusLevels();
    if (settings.upgrades.enable.value()) BindUpgrades();
    if (settings.userSettings.AnyAvailable()) BindUserSettings();
    if (settings.popUps.enable) BindPopUps();
    if (settings.revive.enable.value()) BindRevive();
    if (settings.boosters.enable.value()) BindBoosters();
    if (settings.internetConnectionCheck.enable.value() &&
        settings.internetConnectionCheck.blockGameWhenNoConnection.value())
        BindNoInternetDialog();
    BindOverlayScreen();
    BindFlyingBunchIconsAnimation();
    BindVirtualCameraShake();
    BindWindowFactory();
    // The answer is taken once per installation: a level that starts later in the same scene
    // neither adds nor removes the tuner.
    if (IsGCTEnable()) BindGameComplexityTuner();
    c.BindInterfacesAndSelfTo<IsTutorialActiveRuntimeProperty>().AsSingle();
}

void OrvikCoreSceneInstaller::BindSceneObjects() {
    // The container is handed the existing objects and creates none. A reference that is not set
    // is passed on as null.
    Container().Bind<Eng::Camera>().FromInstance(_mainCamera.Get());
    Container().Bind<Eng::CameraBrain>().FromInstance(_virtualCameraBrain.Get());
    Container().Bind<WindowContainer>().FromInstance(_windowContainer.Get());
}

void OrvikCoreSceneInstaller::BindCurrSceneName() {
    // The binding below takes the string's address, so the name is stored in a member; a local
    // string would leave the container with a dangling pointer.
    _currSceneName = currSceneName();
    // The id keeps this binding apart from other strings, so a request has to name it to get the
    // scene name.
    Container().Bind<std::string>().WithId(OCStr::CurrSceneName).FromInstance(&_currSceneName);
}

bool OrvikCoreSceneInstaller::IsGCTEnable() const {
    // The settings switch comes first: when it is off, the level manager is not consulted.
    if (!GameCoreSettings::def().gameComplexityTuner.enable.value()) return false;
    // The manager is asked for its level only once it is initialized. Before that the level counts
    // as null, the same as when no level is starting.
    const Level* starting = LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
    // A level objects by carrying the LevelGCTDisable component. With the switch on, no level
    // gives true, a level without the component gives true, and a level with it gives false.
    return !(starting && starting->GetComponent<LevelGCTDisable>());
}

void OrvikCoreSceneInstaller::BindGameComplexityTuner() {
    // The two controllers are bound as a pair under one condition, the calculating one first.
    ContainerExtensions::BindDefault<GameComplexityTunerCalculateController>(Container());
    ContainerExtensions::BindDefault<GameComplexityTunerActivateController>(Container());
}

void OrvikCoreSceneInstaller::BindWindowFactory() {
    // Users of the factory pass a scene object and a transform and get a UIWindow back; the making
    // itself is left to the blueprint factory.
    Container()
        .BindFactory<UIWindow*(Eng::SceneObject*, Eng::Transform*), UIWindowFactory>()
        .FromFactory<BlueprintFactoryEx<UIWindow>>();
}

void OrvikCoreSceneInstaller::BindVirtualCameraShake() {
    Container().BindInterfacesAndSelfTo<VCamMainShakeController>().AsSingle();
}

void OrvikCoreSceneInstaller::BindThemeController() { ContainerExtensions::BindDefault<LevelThemeController>(Container()); }

void OrvikCoreSceneInstaller::BindFeverController() { ContainerExtensions::BindDefault<FeverController>(Container()); }

void OrvikCoreSceneInstaller::BindOverlayScreen() { ContainerExtensions::BindDefault<OverlayScreenController>(Container()); }

void OrvikCoreSceneInstaller::BindEventCatcherSwipe() {
    ContainerExtensions::BindDefault<Tools::SwipeEventCatcher>(Container());
}

}  // namespace OrvikCore::Game
