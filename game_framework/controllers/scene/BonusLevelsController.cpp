/*
 * Decides at scene start whether this level is a bonus level, should offer one, or neither.
 * Construct works out the bonus index and resets the button, then either prepares bonus play or
 * waits for the transition overlay to hide before prompting. Prompt and button both open the
 * window through RunDialog, and its clicks lead to Rv, Play or Cancel. Play puts the chosen level
 * in the model and restarts, and the controller of the reloaded scene picks it up from there.
 */
#include "game_framework/controllers/scene/BonusLevelsController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/controllers/scene/LevelEndWindowController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/ui/bonus/BonusLevelRunButton.h"
#include "game_framework/ui/bonus/BonusLevelWindow.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

namespace {

const BonusLevelsSettings& BonusSettings() { return GameCoreSettings::def().bonusLevels; }

// A missing collection counts as empty, which puts every bonus index out of range.
int CollectionCount() {
    const auto& collection = BonusSettings().collection;
    return collection ? static_cast<int>(collection->levelsRef().size()) : 0;
}

}  // namespace

// The callbacks capture this, so those still attached must come off before the controller is gone.
BonusLevelsController::~BonusLevelsController() {
    for (const auto& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
    if (_onWindowHidden && _onWindowHidden->IsAddedToSignal()) _onWindowHidden->Off();
}

void BonusLevelsController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(eventCatcher)(levelEndWindowController)(model)(levelManager)(windowFactory)(rvRunner)(saveData)(bonusLevelRunButton)(buttonUiClickSfxPlayer);
}

BonusLevelWindow* BonusLevelsController::window() const { return _window.Get(); }

int BonusLevelsController::SavedLevelNum() const { return levelManager->levelNumSaveProperty()->value(); }

void BonusLevelsController::PlayClickSound() const {
    if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
}

void BonusLevelsController::Construct() {
    // Comes first because the button and prompt checks below read the index.
    _bonusLevelIndex = GetBonusLevelIndexForCurrLevel();
    ProcessButton();
    model->isCurrLevelBonus = false;
    if (model->IsLevelGoingToBeBonus()) {
        PrepareToPlayBonusLevel();
        return;
    }
    if (IsBonusLevelAvailable() && IsTimeToPromptDialog()) {
        _subscriptions.push_back(hub->Get<OCSgnl::ITransitionOverlaySignals::HideComplete>()->Once([this] {
            // Marked when the dialog opens, not when it is answered: after a reload
            // IsTimeToPromptDialog is false and the button makes the offer instead.
            saveData->value()->SetPrompted(_bonusLevelIndex);
            RunDialog(kPromptDelay);
        }));
    }
}

// With startFrom 5 and interval 5, saved numbers 4 to 8 give index 0 and 9 gives (9 - 5 + 1) / 5 =
// 1. An interval of 0 would divide by zero, so it gives index 0.
int BonusLevelsController::GetBonusLevelIndexForCurrLevel() const {
    const int interval = BonusSettings().interval.value();
    if (interval == 0) return 0;
    return (SavedLevelNum() - BonusSettings().startFrom.value() + 1) / interval;
}

bool BonusLevelsController::IsBonusLevelAvailable() const {
    const Level* current = level();
    if (!current || !current->storyLevel()) return false;
    if (_bonusLevelIndex < 0 || _bonusLevelIndex >= CollectionCount()) return false;
    if (saveData->value()->IsPassed(_bonusLevelIndex)) return false;
    // Integer division rounds toward zero, so levels shortly before startFrom also get index 0;
    // this test keeps them out. With startFrom 5, saved number 4 is the first to pass.
    return SavedLevelNum() + 1 >= BonusSettings().startFrom.value();
}

bool BonusLevelsController::IsTimeToPromptDialog() const {
    const int interval = BonusSettings().interval.value();
    if (interval == 0) return false;
    // With interval 5, the saved numbers 4, 9 and 14 are prompt levels, each until its index has
    // been prompted.
    return (SavedLevelNum() + 1) % interval == 0 && !saveData->value()->IsPrompted(_bonusLevelIndex);
}

void BonusLevelsController::ProcessButton() {
    BonusLevelRunButton* button = bonusLevelRunButton.get();
    if (!button) return;
    button->sceneObject()->SetActive(false);
    button->transform()->SetLocalScale(Eng::Vector3::zero);
    // While a prompt is due the button stays hidden; Cancel brings it up later.
    if (IsBonusLevelAvailable() && !model->IsLevelGoingToBeBonus() && !IsTimeToPromptDialog()) ShowButton();
}

void BonusLevelsController::ShowButton() {
    BonusLevelRunButton* button = bonusLevelRunButton.get();
    // The scale doubles as the shown flag: after a cancel, a button that has already grown keeps
    // its single click listener.
    if (!button || button->transform()->localScale().x > 0.0f) return;
    button->sceneObject()->SetActive(true);
    const Eng::Ref<BonusLevelRunButton> view(button);
    Eng::Tweens::Scale(button->transform(), 1.0f, kButtonGrowDuration)
        .SetDelay(kButtonGrowDelay)
        .SetEase(Eng::Ease::OutBack)
        .SetLink(button->sceneObject())
        .OnComplete([view] {
            if (view) view->Shake();
        });
    if (Eng::Button* click = button->button()) {
        click->onClick.AddListener([this] {
            RunDialog(0.0f);
            PlayClickSound();
        });
    }
}

void BonusLevelsController::RunDialog(float delay) {
    // This entry stays among the blockers until Cancel erases it.
    eventCatcher->blockers.push_back(this);
    windowFactory->Create<BonusLevelWindow>(
        OCStr::BonusLevel,
        [this, delay](BonusLevelWindow* window) {
            _window = window;
            window->Show(delay);
            window->onRvClick.Once([this] {
                Rv();
                PlayClickSound();
            });
            window->onPlayClick.Once([this] {
                Play();
                PlayClickSound();
            });
            window->onCancelClick.Once([this] {
                Cancel();
                PlayClickSound();
            });
        },
        false);
}

void BonusLevelsController::Rv() {
    if (!rvRunner) return;
    RVResultModel* result = rvRunner->TryRun(OCStr::BonusLevel);
    // Without a result nothing follows, and the window stays open.
    if (!result) return;
    // The runner outlives the scene: a video closed after a reload finds this controller gone.
    result->onClose.Once([this, alive = std::weak_ptr<int>(_lifetime), result] {
        // The lifetime test has to come first, as Play uses this. A video closed without a reward
        // leaves the dialog as it was.
        if (!alive.expired() && result->isEarn) Play();
    });
}

void BonusLevelsController::Play() {
    // Only an available index is ever offered; anything else has no level to play.
    if (_bonusLevelIndex < 0 || _bonusLevelIndex >= CollectionCount()) return;
    // Points at the entry in the settings' collection. Both the model and the level request must
    // be set before the restart, which ends this scene.
    model->levelRefToPlay = &BonusSettings().collection->levelsRef()[static_cast<std::size_t>(_bonusLevelIndex)];
    levelManager->RequestLevelToLoadNext(model->levelRefToPlay);
    if (Level* current = level()) current->Restart();
}

void BonusLevelsController::Cancel() {
    // Removes every entry of this controller, however many RunDialog calls added.
    std::erase(eventCatcher->blockers, static_cast<const void*>(this));
    if (BonusLevelWindow* window = _window.Get()) {
        // Every window dispatches the shared hide signal: wait for this one.
        if (_onWindowHidden && _onWindowHidden->IsAddedToSignal()) _onWindowHidden->Off();
        // On rather than Once, because another window's hide could arrive first and use up a Once.
        _onWindowHidden = window->hideCompleteSignal()->On([this, window](IUIWindow* hidden) {
            if (hidden != window) return;
            _onWindowHidden->Off();
            window->Destroy(0.0f);
            _window = nullptr;
        });
        window->Hide(kCancelHideDelay);
    }
    // After a cancelled prompt, this is where the button first appears.
    ShowButton();
}

// Called from Construct when the model says this level is the bonus one. The end window id is
// changed only if that controller is bound.
void BonusLevelsController::PrepareToPlayBonusLevel() {
    if (levelEndWindowController) levelEndWindowController->winWindowId = OCStr::LevelBonusWin;
    model->isCurrLevelBonus = true;
    using S = OCSgnl::LevelSignals;
    // Asks for the same bonus level at each restart, so a retry stays on it. After a win the
    // reference is null, and the request passes null.
    _subscriptions.push_back(
        hub->Get<S::Restart>()->On([this](Level*) { levelManager->RequestLevelToLoadNext(model->levelRefToPlay); }));
    _subscriptions.push_back(hub->Get<S::Win>()->On([this](Level*) {
        // Dropping the reference ends the bonus run, and the passed mark makes
        // IsBonusLevelAvailable refuse this index from now on.
        model->levelRefToPlay = nullptr;
        saveData->value()->SetPassed(_bonusLevelIndex);
    }));
}

}  // namespace OrvikCore::Game
