/*
 * Stops and restarts game time for several pausers at once. The auditor knows who still holds the
 * pause, and the resume ramp carries this controller as its id, so a new pause or destruction can
 * end it.
 */
#include "game_framework/controllers/project/PauseController.h"

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Game {

PauseController::~PauseController() { Eng::Tweens::Kill(this); }

void PauseController::Pause(const void* pauserId) {
    _permissionAuditor.Add(pauserId);
    Eng::Tweens::Kill(this);  // a resume ramp under way stops where it is
    Eng::Time::SetTimeScale(0.0f);
    Eng::Debug::Log("Game Pause");
    onPause.Dispatch();
    if (saveStore) saveStore->WritePending();
}

void PauseController::Resume(const void* pauserId) {
    _permissionAuditor.Remove(pauserId);
    if (_permissionAuditor.hasBlockers()) return;
    Eng::Tweens::Kill(this);
    Eng::Debug::Log("Game Resume");
    onResume.Dispatch();
    // SetUpdate(true) runs the ramp on real time; on scaled time it could never leave 0.
    Eng::Tweens::Float(Eng::Time::timeScale(), 1.0f, 1.0f, [](float scale) { Eng::Time::SetTimeScale(scale); })
        .SetUpdate(true)
        .SetId(this);
}

}  // namespace OrvikCore::Game
