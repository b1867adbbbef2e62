#pragma once

#include "engine/camera/Camera.h"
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

    // The scene's main camera and window container, as they are.
    void BindSceneObjects();
    void BindCurrSceneName();
    // The project hub under "Project", and its new sub hub "Scene" for every unnamed request.
    void BindSignalHub();
    void BindEventCatcherCast();
    void BindEventCatcherSwipe();
    virtual void BindThemeController();
    // The player's money, its pieces and their pool, with the magnet and the scatter when switched on.
    virtual void BindSoftCurrency();
    void BindPopUps();
    void BindOverlayScreen();
    void BindWindowFactory();
    // The difficulty tuner: switched on in the settings and not switched off by the level that
    // is starting.
    bool IsGCTEnable() const;
    void BindGameComplexityTuner();
    // Not called here: a game's installer adds the fever meter.
    virtual void BindFeverController();

    Eng::Ref<Eng::Camera> _mainCamera;
    Eng::Ref<WindowContainer> _windowContainer;

private:
    std::string _currSceneName;  // the instance bound under "CurrSceneName"
};

}  // namespace OrvikCore::Game
