/*
 * Turns state changes into activation and deactivation of the scene's registered controllers, and
 * turns the player's first touch into hiding the start window. Construct makes both subscriptions;
 * the hiding in turn is what GameSceneStateMachine waits for to enter Play.
 */
#include "game_content/statemachine/GameSceneStateHandler.h"

#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

#include <algorithm>

namespace GameCore::GameScene {

using OrvikCore::Game::GameCoreSettings;

void GameSceneStateHandler::Inject(Eng::Di::Injector& in) {
    SceneStateHandler::Inject(in);
    in(eventCatcher)(levelStartWindow);
}

void GameSceneStateHandler::Construct() {
    SceneStateHandler::Construct();
    using InteractToPlay = GameCoreSettings::Controls::InteractToPlay;
    OrvikCore::Tools::EventCatcher::EventSignal* touch;
    switch (GameCoreSettings::def().controls.interactToPlay) {
    case InteractToPlay::Down: touch = &eventCatcher->onDown; break;
    case InteractToPlay::Drag: touch = &eventCatcher->onDrag; break;
    // Any other setting means release, so touch is set on each path before it is used.
    default: touch = &eventCatcher->onUp; break;
    }
    touch->Once([this](OrvikCore::Tools::PointerEvent) { levelStartWindow->Hide(); });
    hub->Get<OrvikCore::Game::OCSgnl::StateMachineSignals::Switch>()->On(this, &GameSceneStateHandler::OnSwitch);
}

void GameSceneStateHandler::OnSwitch(OrvikCore::Game::State* state) {
    // Sorting a copy keeps _switchables in registration order, which decides ties the next time.
    std::vector<OrvikCore::Game::ISwitchableByState*> ordered = _switchables;
    // Priorities 0, 5, 5 run as the two fives in registration order, then the 0.
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->priority() > b->priority(); });
    const std::string id = state->id();
    for (auto* switchable : ordered) {
        // Activation wins if a state is in both lists; a controller that names it in neither is
        // left as it is.
        if (switchable->HasActivationState(id)) switchable->Activate();
        else if (switchable->HasDeactivationState(id)) switchable->Deactivate();
    }
}

}  // namespace GameCore::GameScene
