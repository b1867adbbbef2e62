#pragma once

#include "engine/di/Inject.h"
#include "engine/services/SaveStore.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/properties/ActionPermissionAuditor.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Pauses the game (time scale 0) while at least one pauser holds it. When the last pauser lets
// go, time ramps back to normal speed over one second of real time. A pause starts writing what
// the game saved (its own listeners' saves included) at once: a paused game may be left for good.
class PauseController : public CoreController {
public:
    ~PauseController() override;

    OrvikSignals::TheSignal<> onPause;
    OrvikSignals::TheSignal<> onResume;
    Eng::Di::Optional<Eng::ISaveStore> saveStore;

    bool paused() const { return _permissionAuditor.hasBlockers(); }
    // Every call pauses again and dispatches onPause, also while already paused.
    void Pause(const void* pauserId);
    // Releases this pauser; resumes only when no pauser is left.
    void Resume(const void* pauserId);

protected:
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(saveStore);
    }

private:
    ActionPermissionAuditor _permissionAuditor;
};

}  // namespace OrvikCore::Game
