/*
 * Switches a visitor's view to running by setting its running speed to 1; a null visitor or a
 * missing view is ignored.
 */
#include "idle_arcade/controllers/room/visitors/VisitorRunawayController.h"

#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

void VisitorRunawayController::Runaway(VisitorCharacterModel* visitor) {
    if (VisitorCharacterView* view = visitor ? visitor->view.Get() : nullptr) view->SetRunningSpeed(1);
}

}  // namespace OrvikSDK::Modules::IdleArcade
