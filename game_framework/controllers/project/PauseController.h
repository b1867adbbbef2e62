#pragma once

#include "game_framework/controllers/CoreController.h"
#include "game_framework/properties/ActionPermissionAuditor.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Pauses the game (time scale 0) while at least one pauser holds it. When the last pauser lets
// go, time ramps back to normal speed over one second of real time.
class PauseController : public CoreController {
public:
    ~PauseController() override;

    OrvikSignals::TheSignal<> onPause;
    OrvikSignals::TheSignal<> onResume;

    bool paused() const { return _permissionAuditor.hasBlockers(); }
    // Every call pauses again and dispatches onPause, also while already paused.
    void Pause(const void* pauserId);
    // Releases this pauser; resumes only when no pauser is left.
    void Resume(const void* pauserId);

private:
    ActionPermissionAuditor _permissionAuditor;
};

}  // namespace OrvikCore::Game
