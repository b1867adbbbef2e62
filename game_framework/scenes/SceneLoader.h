#pragma once

#include "engine/di/Inject.h"
#include "signals_toolkit/signals/SignalHub.h"

#include <string>

namespace OrvikCore::Game {

class TransitionOverlayManager;

// Loads a scene behind the transition overlay: announces the load on the project hub, shows the
// overlay and replaces the gameplay scene once the overlay covers the screen.
class SceneLoader {
public:
    OrvikSignals::SignalHub* projectHub = nullptr;
    std::string currSceneName;
    TransitionOverlayManager* transitionOverlayManager = nullptr;

    void Construct(Eng::Di::Id<"Project", OrvikSignals::SignalHub*> projectHub,
                   Eng::Di::Id<"CurrSceneName", std::string*> currSceneName,
                   TransitionOverlayManager* transitionOverlayManager);

    void Load(const std::string& name);
    void Restart() { Load(currSceneName); }
};

}  // namespace OrvikCore::Game
