/*
 * Sequences an interstitial with the pause and the cover through two delayed calls. TryRun pauses,
 * covers and schedules the show; the first delayed call starts the ad and hooks its close and its
 * failure to Restore, which schedules the second to hide the screen and resume. Both calls check
 * `_alive` before they touch the command, and `_showFailed` holds the failure hook until Restore
 * or the destructor takes it off.
 */
#include "game_framework/ads/RunInterstitialWithOverlayScreenCommand.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/di/Context.h"
#include "engine/tween/Tweens.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/overlays/InterstitialOverlayScreen.h"
#include "game_framework/ui/overlays/OverlayScreenController.h"

namespace OrvikCore::Game {

RunInterstitialWithOverlayScreenCommand::~RunInterstitialWithOverlayScreenCommand() {
    // The hook captures `this` while the runner's signal holds it, so it must go before the
    // command does.
    if (_showFailed && _showFailed->IsAddedToSignal()) _showFailed->Off();
}

void RunInterstitialWithOverlayScreenCommand::TryRun(const std::string& placementName,
                                                     std::function<void()> onAdRunningStarted,
                                                     std::function<void(InterstitialResultModel*)> onAdRun) {
    // Leaving here calls neither callback and pauses nothing, so a caller can't count on onAdRun
    // to go on.
    if (!interstitialRunner || !interstitialRunner->IsLoaded()) return;
    pauseController->Pause(this);
    if (onAdRunningStarted) onAdRunningStarted();
    Eng::Ref<InterstitialOverlayScreen> screen(RequestScreen());
    if (screen) {
        screen->ShowContent(true);
        screen->Show();
    }
    std::weak_ptr<int> alive = _alive;
    Eng::Tweens::DelayedCall(kShowAdAfterSeconds, [this, alive, screen, placementName, onAdRun = std::move(onAdRun)] {
        // Has to stay the first statement, since `this` may be gone after the wait.
        if (alive.expired()) return;
        InterstitialResultModel* result = interstitialRunner->TryRun(placementName);
        if (!result) {
            Restore(screen);
        } else {
            result->onClose.On([this, screen] { Restore(screen); });
            // A show that fails never closes.
            _showFailed = interstitialRunner->onLoadFail.Once([this, screen] { Restore(screen); });
        }
        // Receives null when the runner gave no run.
        if (onAdRun) onAdRun(result);
    }).SetId(TweenId());
}

InterstitialOverlayScreen* RunInterstitialWithOverlayScreenCommand::RequestScreen() const {
    Eng::Di::SceneContext* context = levelManager->sceneContext();
    Eng::Di::Container* container = context ? context->GetContainer() : nullptr;
    auto* overlays = container ? container->TryResolve<OverlayScreenController>() : nullptr;
    // TryRun takes null as no cover and runs the ad all the same.
    if (!overlays) return nullptr;
    const Eng::AssetRef& blueprintRef = GameCoreSettings::def().overlayScreens.interstitialOverlayScreen;
    Eng::SceneObject* prefab = blueprintRef.IsValid() ? Eng::Assets::LoadTemplate(blueprintRef.key()) : nullptr;
    auto* blueprint = prefab ? prefab->GetComponent<InterstitialOverlayScreen>() : nullptr;
    if (!blueprint) {
        Eng::Debug::LogError("The interstitial overlay template '" + blueprintRef.key() +
                             "' holds no InterstitialOverlayScreen.");
        return nullptr;
    }
    return overlays->Request(blueprint);
}

const void* RunInterstitialWithOverlayScreenCommand::TweenId() const {
    Level* level = levelManager->level();
    return level ? static_cast<const void*>(level->sceneObject()) : nullptr;
}

void RunInterstitialWithOverlayScreenCommand::Restore(Eng::Ref<InterstitialOverlayScreen> screen) {
    // After a normal close the hook is still on the runner's signal; left there, a later load
    // failure would restore again.
    if (_showFailed && _showFailed->IsAddedToSignal()) _showFailed->Off();
    _showFailed = nullptr;
    if (screen) screen->ShowContent(false);
    std::weak_ptr<int> alive = _alive;
    const float duration = GameCoreSettings::def().overlayScreens.interstitialOverlayScreenRestoreDuration;
    Eng::Tweens::DelayedCall(duration, [this, alive, screen] {
        if (alive.expired()) return;
        if (screen) screen->Hide();
        pauseController->Resume(this);
    }).SetId(TweenId());
}

}  // namespace OrvikCore::Game
