/*
 * Shows and hides the gameplay menu as the state machine switches state: entering Play fades it
 * in, entering End fades it out, and other states leave it as it is. Init looks up the canvas
 * group and subscribes on the hub. The object is activated when a fade-in starts and deactivated
 * when a fade-out completes; without a canvas group both happen at once.
 */
#include "game_framework/ui/windows/GameplayMenuWindow.h"

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/statemachine/State.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GameplayMenuWindow);

void GameplayMenuWindow::Fields(Eng::FieldVisitor& v) {
    UIWindow::Fields(v);
    v.Field("_btnRestart", _btnRestart);
}

void GameplayMenuWindow::Inject(Eng::Di::Injector& in) {
    UIWindow::Inject(in);
    in(level)(buttonUiClickSfxPlayer);
}

void GameplayMenuWindow::Init() {
    _group = GetComponent<Eng::CanvasGroup>();
    // Matches the group to the starting state, so that a window starting hidden fades in from 0.
    if (_group) _group->alpha = _activeAtStart ? 1.0f : 0.0f;
    if (_btnRestart) {
        _btnRestart->onClick.AddListener([this] {
            // The level is used without a check, so it has to be injected before a click; the
            // sound player may be absent.
            level->Restart();
            if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
        });
    }
    // The subscription ends when the window is gone or destroyed, not when it is deactivated, so a
    // window that Hide has switched off still hears the next switch to Play.
    const Eng::Ref<GameplayMenuWindow> self(this);
    hub->Get<OCSgnl::StateMachineSignals::Switch>()
        ->On([self](State* state) { self->OnStateSwitch(state); })
        ->OffWhen([self] { return !self || self->isDestroyed(); }, false);
    Eng::Debug::Log("GameplayMenuWindow Start");
}

void GameplayMenuWindow::OnStateSwitch(State* state) {
    // A null state is read as an empty id instead of being dereferenced.
    const std::string id = state ? state->id() : std::string();
    if (id == OCStr::Play) Show();
    else if (id == OCStr::End) Hide();
}

void GameplayMenuWindow::Show(float delay) {
    Eng::Debug::Log("GameplayMenuWindow Show");
    // With no group there is nothing to fade, and the delay is ignored.
    if (!_group) {
        sceneObject()->SetActive(true);
        return;
    }
    const Eng::Ref<GameplayMenuWindow> self(this);
    // Activation belongs to the start of the fade, so the object is not switched on by the call
    // itself.
    Eng::Tweens::Fade(_group.Get(), 1.0f, kFadeDuration).SetDelay(delay).OnStart([self] {
        if (self) self->sceneObject()->SetActive(true);
    });
}

void GameplayMenuWindow::Hide(float delay) {
    Eng::Debug::Log("GameplayMenuWindow Hide");
    if (!_group) {
        sceneObject()->SetActive(false);
        return;
    }
    const Eng::Ref<GameplayMenuWindow> self(this);
    // Deactivated only at the end, so the menu stays visible while it fades.
    Eng::Tweens::Fade(_group.Get(), 0.0f, kFadeDuration).SetDelay(delay).OnComplete([self] {
        if (self) self->sceneObject()->SetActive(false);
    });
}

}  // namespace OrvikCore::Game
