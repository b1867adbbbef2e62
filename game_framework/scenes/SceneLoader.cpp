/*
 * Dispatches the load signal, then loads at once if there is no overlay, or otherwise when the
 * overlay reports that it is fully shown. Restart takes the same path with the scene name stored
 * by Construct, which must therefore have run.
 */
#include "game_framework/scenes/SceneLoader.h"

#include "engine/scene/SceneManager.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"

namespace OrvikCore::Game {

void SceneLoader::Construct(Eng::Di::Id<"Project", OrvikSignals::SignalHub*> hub,
                            Eng::Di::Id<"CurrSceneName", std::string*> sceneName,
                            TransitionOverlayManager* overlayManager) {
    projectHub = hub;
    currSceneName = *sceneName.get();
    transitionOverlayManager = overlayManager;
}

void SceneLoader::Load(const std::string& name) {
    if (projectHub) projectHub->Get<OCSgnlPrj::BaseSignals::SceneLoad>()->Dispatch();
    TransitionOverlay* overlay = transitionOverlayManager ? transitionOverlayManager->overlay() : nullptr;
    if (!overlay) {
        Eng::SceneManager::LoadScene(name, Eng::LoadSceneMode::Single);
        return;
    }
    // The handler must not reach the loader: the loader goes with the scene it replaces.
    overlay->showComplete().Once([name] { Eng::SceneManager::LoadScene(name, Eng::LoadSceneMode::Single); });
    // Shown only after the handler is attached, so that even a show that completes at once still
    // triggers the load.
    overlay->Show();
}

}  // namespace OrvikCore::Game
