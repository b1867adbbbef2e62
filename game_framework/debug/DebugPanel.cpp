/*
 * Toggles a canvas group after a one-second hold. Update starts the countdown while the input is
 * held and stops it on release, so a shorter hold changes nothing.
 */
#include "game_framework/debug/DebugPanel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DebugPanel);

void DebugPanel::Start() {
    Eng::CanvasGroup* group = sceneObject()->AddComponent<Eng::CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    _group = group;
}

void DebugPanel::Update() {
    const bool held = Eng::Input::touchCount() == 3 || Eng::Input::GetKey(Eng::KeyCode::D);
    if (held) {
        if (!_countdownRoutine.IsRunning()) _countdownRoutine = StartRoutine(Countdown());
    } else if (_countdownRoutine.IsRunning()) {
        StopRoutine(_countdownRoutine);
        _countdownRoutine = {};
    }
}

Eng::Routine DebugPanel::Countdown() {
    co_await Eng::WaitForSeconds(1.0);
    // The group may have been destroyed during the wait, so it is looked up again here.
    if (Eng::CanvasGroup* group = _group.Get()) {
        group->alpha = group->alpha > 0.0f ? 0.0f : 1.0f;
        // Follows the alpha just set, so a hidden panel takes no input.
        group->interactable = group->alpha > 0.0f;
    }
    // Empties the handle so that a later Update, if the input is still held, starts a fresh
    // second.
    _countdownRoutine = {};
}

}  // namespace OrvikCore::Game
