#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game_framework/ads/AdRunCommand.h"
#include "game_framework/ads/IAdsInterstitialRunner.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class InterstitialOverlayScreen;
class LevelManager;
class PauseController;

// Runs an interstitial behind a cover: pauses the game, shows the interstitial overlay screen for
// 1.5 s of real time, runs the ad, and when it closes takes the cover's content away and, the
// restore duration later, hides the screen and resumes. The cover and the pause are released as
// well when no ad comes after the wait or its show fails; when the overlay controller refuses the
// screen (another one is on its way) the ad runs without one.
class RunInterstitialWithOverlayScreenCommand : public AdRunCommand {
public:
    static constexpr float kShowAdAfterSeconds = 1.5f;

    LevelManager* levelManager = nullptr;
    Eng::Di::Optional<IAdsInterstitialRunner> interstitialRunner;
    PauseController* pauseController = nullptr;

    ~RunInterstitialWithOverlayScreenCommand() override;

    void TryRun(const std::string& placementName, std::function<void()> onAdRunningStarted,
                std::function<void(InterstitialResultModel*)> onAdRun);

protected:
    void Inject(Eng::Di::Injector& in) override {
        AdRunCommand::Inject(in);
        in(levelManager)(interstitialRunner)(pauseController);
    }

private:
    InterstitialOverlayScreen* RequestScreen() const;
    // The tween id of the delayed calls: the current level's object.
    const void* TweenId() const;
    void Restore(Eng::Ref<InterstitialOverlayScreen> screen);

    OrvikSignals::CallbackHandle _showFailed;
    // The delayed calls outlive nothing: they find it expired once the command has gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvikCore::Game
