#pragma once

#include <memory>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/controllers/scene/VfxStack.h"
#include "idle_arcade/controllers/scene/MiniGameRunController.h"
#include "idle_arcade/views/minigames/ButtonExitMiniGame.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikSDK::Modules::IdleArcade {

// Drives one mini-game view through its four steps; the game's mini games override them. While it
// plays, the exit button shows and its next click stops the mini game.
template <class TView>
class MiniGameController : public OrvikCore::Game::CoreController {
public:
    using CallbackHandle = std::shared_ptr<OrvikSignals::Api::ISignalCallback>;

    MiniGameRunController* runController = nullptr;
    ButtonExitMiniGame* buttonExit = nullptr;
    // For the effects of subclasses; none in a scene without an effect stack.
    Eng::Di::Optional<OrvikCore::Game::VfxStack> vfxStack;
    TView* miniGame = nullptr;

    bool isPreparing = false;
    bool isPlaying = false;

    ~MiniGameController() override {
        for (const CallbackHandle& handle : _subscriptions) End(handle);
        End(_exitClick);
    }

    void Construct() override {
        CoreController::Construct();
        Keep(miniGame->onPrepare.On([this] { OnPrepare(); }));
        Keep(miniGame->onPlay.On([this] { OnPlay(); }));
        Keep(miniGame->onStop.On([this] { OnStop(); }));
        Keep(miniGame->onComplete.On([this] { OnComplete(); }));
    }

protected:
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(runController)(buttonExit)(vfxStack)(miniGame);
    }

    virtual void OnPrepare() { isPreparing = true; }
    virtual void OnPlay() {
        isPlaying = true;
        isPreparing = false;
        End(_exitClick);
        _exitClick = buttonExit->onClick.Once([this] { runController->StopActive(); });
        buttonExit->Show();
    }
    virtual void OnStop() {
        isPlaying = false;
        // A stop that did not come from the button must not leave a click armed for the next play.
        End(_exitClick);
        buttonExit->Hide();
    }
    virtual void OnComplete() {}

    // Ended when the controller goes; the signals' owners may outlive it.
    void Keep(CallbackHandle handle) { _subscriptions.push_back(std::move(handle)); }
    static void End(const CallbackHandle& handle) {
        if (handle && handle->IsAddedToSignal()) handle->Off();
    }

private:
    std::vector<CallbackHandle> _subscriptions;
    CallbackHandle _exitClick;
};

}  // namespace OrvikSDK::Modules::IdleArcade
