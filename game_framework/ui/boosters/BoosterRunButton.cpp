/*
 * Runs the booster on a click and decides at each refresh whether the button can be pressed.
 */
#include "game_framework/ui/boosters/BoosterRunButton.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/controllers/scene/BoostersController.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BoosterRunButton);

std::function<void()> BoosterRunButton::action() {
    return [this] {
        controller->Run(id());
        if (hapticService) hapticService->LightImpact();
    };
}

void BoosterRunButton::InitInternal() {
    // The handle joins the base class's list, so Unsubscribe drops it too. A change of activity
    // re-evaluates the button even when no amount changed.
    if (_runner) _subscriptions.push_back(_runner->onActivityChange().On([this](bool) { ValidateInternal(false); }));
}

void BoosterRunButton::ValidateInternal(bool animate) {
    BoosterButton::ValidateInternal(animate);
    if (Eng::Button* click = button())
        click->SetInteractable(controller && controller->GetAmount(id()) > 0 && _runner && _runner->IsAvailable());
}

}  // namespace OrvikCore::Game
