#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"
#include "engine/scene/Ref.h"
#include "game_framework/ui/windows/WindowContainer.h"
#include "signals_toolkit/signals/SignalHub.h"

#include <string>

namespace OrvikCore::Game {

// The framework's bindings of the gameplay scene's context, rebuilt at every scene load. The
// game's scene installer derives from it, runs this installation first, then adds its own.
class OrvikCoreSceneInstaller : public Eng::Di::MonoInstaller {
public:
    // The project hub.
    OrvikSignals::SignalHub* projectHub = nullptr;

    void InstallBindings() override;
    // The name of the scene this installer serves.
    virtual std::string currSceneName() const = 0;

    void Fields(Eng::FieldVisitor& v);

protected:
    OrvikCoreSceneInstaller() = default;
    void Inject(Eng::Di::Injector& in) override;

    // The scene's main camera, camera brain and window container, as they are.
    void BindSceneObjects();
    void BindCurrSceneName();
    // The project hub under "Project", and its new sub hub "Scene" for every unnamed request.
    void BindSignalHub();
    // The scene's virtual cameras by id, and their controller.
    void BindVirtualCameras();
    void BindEventCatcherCast();
    void BindEventCatcherSwipe();
    virtual void BindLevelProgress();
    virtual void BindJoystick();
    virtual void BindSlideControl();
    // By default when seasons are switched on in the settings.
    virtual bool IsSeasonsProgressEnable() const;
    virtual void BindSeasons();
    // The builder of the season display; a game that shows no season display binds nothing.
    virtual void BindSeasonStepProgressDisplayBuilder() = 0;
    virtual void BindThemeController();
    virtual void BindBonusLevels();
    void BindUpgrades();
    // When the settings offer any of the music, sounds, haptic or game-info switches.
    virtual void BindUserSettings();
    // The player's money, its pieces and their pool, with the magnet and the scatter when switched on.
    virtual void BindSoftCurrency();
    void BindPopUps();
    // The revive offer's controller.
    void BindRevive();
    void BindBoosters();
    // The no-internet dialog's controller, when the watchdog is on and a lost connection blocks play.
    void BindNoInternetDialog();
    void BindOverlayScreen();
    // The areas' registry of flying icons and the controller that flies them.
    virtual void BindFlyingBunchIconsAnimation();
    virtual void BindVirtualCameraShake();
    void BindWindowFactory();
    // The difficulty tuner: switched on in the settings and not switched off by the level that
    // is starting.
    bool IsGCTEnable() const;
    void BindGameComplexityTuner();
    // Not called here: a game's installer adds the fever meter.
    virtual void BindFeverController();
    // Not called here: a game's installer adds the level-end windows' controller.
    virtual void BindLevelWindowController();

    Eng::Ref<Eng::Camera> _mainCamera;
    Eng::Ref<Eng::CameraBrain> _virtualCameraBrain;
    Eng::BrainUpdateMethod _virtualCameraBrainUpdateMethod = Eng::BrainUpdateMethod::LateUpdate;
    Eng::Ref<WindowContainer> _windowContainer;

private:
    std::string _currSceneName;  // the instance bound under "CurrSceneName"
};

}  // namespace OrvikCore::Game
