/*
 * Drives the scene's states from window and revive signals. Hiding the start window or applying a
 * revive leads to Play, and showing a level-end or revive window leads to End. The signals are
 * connected before the base class starts the machine.
 */
#include "game_content/statemachine/GameSceneStateMachine.h"

#include "engine/core/Debug.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/revive/ReviveWindow.h"
#include "game_framework/ui/windows/IUIWindow.h"

namespace GameCore::GameScene {

using OrvikCore::Game::IUIWindow;
using OrvikCore::Game::OCSgnl;

void GameSceneStateMachine::Inject(Eng::Di::Injector& in) {
    StateMachine::Inject(in);
    in(levelFacade);
}

void GameSceneStateMachine::Initialize() {
    Eng::Debug::Log("GameSceneStateMachine Initialize");
    hub->Get<OCSgnl::IUIWindowSignals::HideStart>()
        ->On([this](IUIWindow* window) {
            // The signal reports windows of other kinds too, and those must not start play.
            if (!dynamic_cast<OrvikCore::Game::ILevelStartWindow*>(window)) return;
            // The level is set playing before the state changes, so listeners to the switch find
            // it already running.
            if (OrvikCore::Game::Level* level = levelFacade ? levelFacade->level() : nullptr) level->Play();
            SetState<Play>();
        })
        ->OffWhen([this] { return In("Play"); }, true);
    hub->Get<OCSgnl::ReviveSignals::Apply>()->On([this] { SetState<Play>(); });
    hub->Get<OCSgnl::IUIWindowSignals::ShowStart>()->On([this](IUIWindow* window) {
        // The revive window also ends play, and ReviveSignals::Apply above is the way back.
        if (dynamic_cast<OrvikCore::Game::ILevelEndWindow*>(window) || dynamic_cast<OrvikCore::Game::ReviveWindow*>(window))
            SetState<End>();
    });
    StateMachine::Initialize();
}

}  // namespace GameCore::GameScene
