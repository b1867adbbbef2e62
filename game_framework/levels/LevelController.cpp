/*
 * Turns level signals into timing records, scene reloads and saved progress. Construct subscribes
 * in two batches: timing and reloads for every level, then progress for story levels only.
 * Injection has to come first, because Construct uses the hub and the level.
 */
#include "game_framework/levels/LevelController.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/scenes/SceneLoader.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

void LevelController::Inject(Eng::Di::Injector& in) {
    InSceneController::Inject(in);
    in(sceneLoader)(levelManager)(level);
}

void LevelController::Reload() { sceneLoader->Load(sceneLoader->currSceneName); }

void LevelController::StorePrevPlayedWin() { levelManager->levelPrevPlayedIndexWin()->value(level->won); }

void LevelController::AdvanceLevelNum() {
    // The log on Ready adds one to the stored number: with 4 stored it shows 5, and a win then
    // stores 5, so the next start shows 6.
    levelManager->levelNumSaveProperty()->value(levelManager->levelNumSaveProperty()->value() + 1);
}

void LevelController::Construct() {
    InSceneController::Construct();
    using S = OCSgnl::LevelSignals;
    hub->Get<S::Ready>()->On([this](Level*) {
        Eng::Debug::Log(
            Eng::Format("[Level] Starting level: <b>{0}</b>", levelManager->levelNumSaveProperty()->value() + 1));
        time.RecordToInitialize();
    });
    hub->Get<S::Play>()->On([this](Level*) { time.RecordToPlay(); });
    hub->Get<S::Finish>()->On([this](Level*) { time.RecordToFinish(); });
    hub->Get<S::Win>()->On([this](Level*) {
        time.RecordToEnd();
        time.Log();
    });
    hub->Get<S::Fail>()->On([this](Level*) { time.RecordToEnd(); });
    hub->Get<S::Next>()->On([this](Level*) { Reload(); });
    hub->Get<S::Restart>()->On([this](Level*) { Reload(); });
    hub->Get<S::Skip>()->On([this](Level*) { Reload(); });

    // Other levels still record time and reload, but leave the level number and the last result as
    // they were.
    if (!level->storyLevel()) return;
    // After the handlers above, so the reload is asked for before the progress is written; the
    // scene only changes once the overlay covers it.
    hub->Get<S::Win>()->On([this](Level*) {
        StorePrevPlayedWin();
        AdvanceLevelNum();
    });
    hub->Get<S::Fail>()->On([this](Level*) { StorePrevPlayedWin(); });
    // Next stores only the result: Win has its own handler that raises the number, so raising it
    // here too would pass over a level.
    hub->Get<S::Next>()->On([this](Level*) { StorePrevPlayedWin(); });
    hub->Get<S::Restart>()->On([this](Level*) { StorePrevPlayedWin(); });
    hub->Get<S::Skip>()->On([this](Level*) {
        AdvanceLevelNum();
        // A skip is stored as a win, whatever `won` holds.
        levelManager->levelPrevPlayedIndexWin()->value(true);
    });
}

}  // namespace OrvikCore::Game
