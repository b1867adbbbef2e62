#pragma once

#include <memory>
#include <vector>

#include "engine/di/Inject.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/models/BonusLevelsModel.h"
#include "game_framework/saves/BonusLevelsSaveData.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class BonusLevelRunButton;
class BonusLevelWindow;
class LevelEndWindowController;
class LevelManager;
class UIWindowFactory;

// Every `interval` levels from `startFrom` on, one level of the bonus collection is offered: once
// as a dialog when the scene has appeared, then through the HUD's run button until it is won or
// the next bonus index begins. The chosen level is played after a scene reload, which the model
// carries it across. The bonus index of a level is (N - startFrom + 1) / interval, N being the
// saved level number.
class BonusLevelsController : public ControllerInternal<> {
public:
    static constexpr float kPromptDelay = 0.2f;
    static constexpr float kButtonGrowDelay = 0.3f;
    static constexpr float kButtonGrowDuration = 0.5f;
    static constexpr float kCancelHideDelay = 0.1f;

    ~BonusLevelsController() override;

    Tools::EventCatcher* eventCatcher = nullptr;
    // Optional: the framework's level-end windows are bound only by games that use them. When
    // bound, a won bonus level shows the bonus win window.
    Eng::Di::Optional<LevelEndWindowController> levelEndWindowController;
    BonusLevelsModel* model = nullptr;
    LevelManager* levelManager = nullptr;
    UIWindowFactory* windowFactory = nullptr;
    // Optional, as every ad runner is: without one no video is offered.
    Eng::Di::Optional<IAdsRVRunner> rvRunner;
    BonusLevelsSaveData* saveData = nullptr;
    Eng::Di::Optional<BonusLevelRunButton> bonusLevelRunButton;
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

    int bonusLevelIndex() const { return _bonusLevelIndex; }
    BonusLevelWindow* window() const;

    void Construct() override;
    int GetBonusLevelIndexForCurrLevel() const;
    bool IsBonusLevelAvailable() const;
    bool IsTimeToPromptDialog() const;
    void ProcessButton();
    void ShowButton();
    void PrepareToPlayBonusLevel();
    void RunDialog(float delay);
    void Rv();
    void Play();
    void Cancel();

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    int SavedLevelNum() const;
    void PlayClickSound() const;

    Eng::Ref<BonusLevelWindow> _window;
    int _bonusLevelIndex = 0;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
    OrvikSignals::CallbackHandle _onWindowHidden;
    std::shared_ptr<int> _lifetime = std::make_shared<int>();
};

}  // namespace OrvikCore::Game
