/*
 * Runs a revive offer from opening the window to its one outcome signal. ShowWindow has the
 * factory create the window, OnWindowCreated wires the buttons and waits for the window to be
 * shown, and StartCountdown then runs the clock. The outcomes all go through End. The countdown
 * tween has this controller as its id, so killing that id stops it from wherever the offer is
 * decided.
 */
#include "game_framework/controllers/scene/ReviveController.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/saves/LevelNumSaveProperty.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/ui/revive/ReviveWindow.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

// The countdown's completion callback captures this, so the tween must not outlive the controller.
ReviveController::~ReviveController() { Eng::Tweens::Kill(this); }

void ReviveController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(levelManager)(windowFactory)(rvRunner);
}

void ReviveController::Construct() {
    ControllerInternal::Construct();
    // The bound is inclusive: with startFromLevel at 3, a saved index of 3 qualifies and 2 does
    // not.
    available = levelManager->levelNumSaveProperty()->value() >= GameCoreSettings::def().revive.startFromLevel.value();
}

void ReviveController::ShowWindow() {
    windowFactory->Create<ReviveWindow>(
        OCStr::Revive, [this](ReviveWindow* window) { OnWindowCreated(window); }, false);
}

void ReviveController::OnWindowCreated(ReviveWindow* window) {
    // A new window starts a new offer: clearing _ended lets End work again, and the changed
    // _window makes it ignore late calls from an earlier window.
    _window = window;
    _ended = false;
    const Eng::Ref<ReviveWindow> alive(window);
    RVOfferPanel* panel = window->rvOfferPanel();
    if (panel) {
        panel->onRvClick.On([this, alive] {
            RVResultModel* result =
                rvRunner ? rvRunner->TryRun(GameCoreSettings::def().ads.placementNames.rvRevive) : nullptr;
            // No video could start: the countdown goes on and the video button stays off.
            if (!result) return;
            result->onClose.Once([this, alive, result] {
                if (!alive) return;
                const bool earned = result->isEarn;
                // The countdown stops with or without a reward, so it cannot cancel the offer
                // while the player has yet to press continue.
                Eng::Tweens::Kill(this);
                RVOfferPanel* offer = alive->rvOfferPanel();
                // Continue takes what the video gave: the revive, or without reward the end of
                // the offer, so the window never stays up with a button that does nothing.
                offer->onContinueClick.On([this, alive, earned] {
                    if (!alive) return;
                    if (earned) End<OCSgnl::ReviveSignals::Apply>(alive.Get());
                    else End<OCSgnl::ReviveSignals::Cancel>(alive.Get());
                });
                offer->SwitchToContinueAnimation();
            });
        });
        panel->onNoThanksClick.On([this, alive] {
            if (alive) End<OCSgnl::ReviveSignals::Cancel>(alive.Get());
        });
    }
    const float seconds = GameCoreSettings::def().revive.countdownSec.value();
    // Full share and full time are set before Show, because the tween that updates them starts
    // only when the window has finished showing.
    window->SetCountdown(1.0f);
    window->SetTimer(seconds);
    window->Show();
    // Other windows announce their show on the same signal: only this one starts the countdown,
    // once.
    auto started = std::make_shared<bool>(false);
    window->showCompleteSignal()
        ->On([this, alive, started](IUIWindow* shown) {
            // The signal carries an IUIWindow, so this window is cast to the same base before the
            // pointers are compared.
            if (!alive || shown != static_cast<IUIWindow*>(alive.Get())) return;
            *started = true;
            StartCountdown(alive.Get());
        })
        ->OffWhen([alive, started] { return !alive || *started; }, true);
}

void ReviveController::StartCountdown(ReviveWindow* window) {
    const float seconds = GameCoreSettings::def().revive.countdownSec.value();
    const Eng::Ref<ReviveWindow> alive(window);
    Eng::Tweens::Float(seconds, 0.0f, seconds,
                       [alive, seconds](float value) {
                           if (!alive) return;
                           // The value is the time left and is shown as a share of the whole: 4 of
                           // 10 seconds give 0.4. A configured time of 0 gives 0 instead of a
                           // division by zero.
                           alive->SetCountdown(seconds > 0.0f ? value / seconds : 0.0f);
                           alive->SetTimer(value);
                       })
        .SetId(this)
        .SetLink(window->sceneObject())
        .OnComplete([this, alive] {
            if (alive) End<OCSgnl::ReviveSignals::Cancel>(alive.Get());
        });
}

template <class TSignal>
void ReviveController::End(ReviveWindow* window) {
    // The first outcome wins; a second click while the window is hiding gets no further.
    if (_ended || window != _window.Get()) return;
    // Set before the dispatch, so a listener that leads back here cannot send a second outcome.
    _ended = true;
    // No thanks ends the countdown too, so its end sends nothing more.
    Eng::Tweens::Kill(this);
    hub->Get<TSignal>()->Dispatch();
    window->Hide();
}

}  // namespace OrvikCore::Game
