/*
 * Frees the slot that Request fills, as soon as the screen held there announces that it is
 * starting to show.
 */
#include "game_framework/ui/overlays/OverlayScreenController.h"

#include "engine/core/Debug.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

void OverlayScreenController::LogBusy() { Eng::Debug::LogError("There is active overlay screen!"); }

void OverlayScreenController::Construct() {
    InSceneController::Construct();
    hub->Get<OCSgnl::IUIWindowSignals::ShowStart>()->On([this](IUIWindow* window) {
        // Other windows announce themselves on the same signal, so only the held screen may clear
        // the slot.
        if (_currScreen && window == static_cast<IUIWindow*>(_currScreen.Get())) _currScreen = nullptr;
    });
}

}  // namespace OrvikCore::Game
