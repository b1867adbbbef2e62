#pragma once

#include <vector>

#include "engine/di/Kernel.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Starts the ads once for the life of the application: every start hook (the ad adapters
// subscribing to the kit), then onStart. The subclasses decide when.
class AdsStarterController : public CoreController {
public:
    // Every bound start hook, in binding order.
    std::vector<IAdsStarter*> adStarters;
    OrvikSignals::TheSignal<> onStart;
    bool isStarted = false;

    void Start();

protected:
    AdsStarterController() = default;
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(adStarters);
    }
};

// Starts the ads when the project context initialises.
class AdsStarterViaInitializeController : public AdsStarterController, public Eng::Di::IInitializable {
public:
    void Initialize() override { Start(); }
};

}  // namespace OrvikCore::Game
