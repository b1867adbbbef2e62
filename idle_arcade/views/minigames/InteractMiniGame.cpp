/*
 * Turns the use of an item into a signal: it finds the MiniGameView on its own object and
 * dispatches it on that view's hub, leaving the start itself to the listeners.
 */
#include "idle_arcade/views/minigames/InteractMiniGame.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/minigames/MiniGameView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(InteractMiniGame);

MiniGameView* InteractMiniGame::miniGame() {
    if (!_miniGame) _miniGame = GetComponent<MiniGameView>();
    return _miniGame.Get();
}

void InteractMiniGame::Interact(InteractorCharacterModel*) {
    // Without a view, or while the view has no hub, the use is silently dropped.
    if (MiniGameView* view = miniGame(); view && view->hub)
        view->hub->Get<IASgnl::MiniGameSignals::Interact>()->Dispatch(view);
}

}  // namespace OrvikSDK::Modules::IdleArcade
