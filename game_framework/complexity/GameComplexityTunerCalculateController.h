#pragma once

#include "game_framework/complexity/IWatcherGameComplexityTuner.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

#include <vector>

namespace OrvikCore::Game {

// Moves the saved bias after every level: a win halves the way toward the share of points the
// watchers report, a fail lowers it by a fixed fraction. The bias stays in 0 .. 1, rounded to
// three places.
class GameComplexityTunerCalculateController : public InSceneController {
public:
    static constexpr const char* kLogPrefix = "<b>[GCT Calculate]</b> ";

    // Reads GameCoreSettings.
    GameComplexityTunerCalculateController();
    explicit GameComplexityTunerCalculateController(GameCoreSettings::GameComplexityTuner settings);
    ~GameComplexityTunerCalculateController() override;

    GameComplexityTunerBiasSaveProperty* biasProperty = nullptr;

    // A watcher registered twice counts twice.
    void RegisterWatcher(IWatcherGameComplexityTuner* watcher) { _watchers.push_back(watcher); }
    // The saved bias clamped to 0 .. 1 (a stored NaN reads as 1).
    float bias();

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void SetBias(float value);
    void OnWin();
    void OnFail();

    GameCoreSettings::GameComplexityTuner _settings;
    std::vector<IWatcherGameComplexityTuner*> _watchers;
    OrvikSignals::CallbackHandle _onWin, _onFail;
};

}  // namespace OrvikCore::Game
