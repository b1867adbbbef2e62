#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikCore::Game {

class LevelManager;
class ReviveWindow;
class UIWindowFactory;

// Offers a revive after a failed attempt: the revive window with a countdown and a rewarded
// video. A granted video and then continue dispatch ReviveSignals.Apply; no thanks, continue
// after a video without reward, or the countdown's end dispatch ReviveSignals.Cancel. Either
// ends the offer once and hides the window.
class ReviveController : public ControllerInternal<> {
public:
    LevelManager* levelManager = nullptr;
    UIWindowFactory* windowFactory = nullptr;
    Eng::Di::Optional<IAdsRVRunner> rvRunner;

    // From the settings' level on (saved level index, counted from 0); fixed for the scene.
    bool available = false;
    // Set for the rest of the scene by DenyRevive.
    bool denyRevive = false;

    ~ReviveController() override;

    void Construct() override;
    void DenyRevive() { denyRevive = true; }
    // Opens the window; the caller tests `available`.
    void ShowWindow();

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnWindowCreated(ReviveWindow* window);
    void StartCountdown(ReviveWindow* window);
    // Apply or Cancel, once per window, then the window goes.
    template <class TSignal>
    void End(ReviveWindow* window);

    Eng::Ref<ReviveWindow> _window;
    bool _ended = false;
};

}  // namespace OrvikCore::Game
