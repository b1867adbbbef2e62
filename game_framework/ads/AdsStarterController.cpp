/*
 * Runs the ads start a single time: isStarted is set before the hooks run, so a nested or later
 * Start only logs an error.
 */
#include "game_framework/ads/AdsStarterController.h"

#include "engine/core/Debug.h"

namespace OrvikCore::Game {

void AdsStarterController::Start() {
    if (isStarted) {
        Eng::Debug::LogError("You should call AdStarter.Start once.");
        return;
    }
    isStarted = true;
    for (IAdsStarter* starter : adStarters) starter->Start();
    onStart.Dispatch();
    Eng::Debug::Log("Ads started!");
}

}  // namespace OrvikCore::Game
