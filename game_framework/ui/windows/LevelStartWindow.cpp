/*
 * Runs the start menu, which can only go away. The base's Construct sets `shown` from
 * `_activeAtStart`, and Init then picks the matching alpha. Hide acts only while `shown` is set,
 * clears it and fades the group out, whereas Show throws.
 */
#include "game_framework/ui/windows/LevelStartWindow.h"

#include <stdexcept>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "game_framework/ui/settings/UserSettingsView.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelStartWindow);

void LevelStartWindow::Fields(Eng::FieldVisitor& v) {
    UIWindow::Fields(v);
    v.Field("destroyWhenHide", destroyWhenHide);
    v.Field("hideDuration", hideDuration);
    v.Field("hideEase", hideEase);
}

UserSettingsView* LevelStartWindow::userSettingsView() {
    if (!_userSettingsViewCached) _userSettingsViewCached = GetComponentInChildren<UserSettingsView>(true);
    return _userSettingsViewCached.Get();
}

void LevelStartWindow::Init() {
    _group = GetComponent<Eng::CanvasGroup>();
    if (_group) _group->alpha = _activeAtStart ? 1.0f : 0.0f;
}

void LevelStartWindow::Show(float) { throw std::logic_error("Start Menu has to be shown already when scene starts."); }

void LevelStartWindow::Hide(float delay) {
    if (!shown) return;
    shown = false;
    DispatchSignal(hideStartSignal());
    if (_group) _group->blocksRaycasts = false;
    Eng::Ref<LevelStartWindow> self(this);
    auto done = [self] {
        if (!self) return;
        self->DispatchSignal(self->hideCompleteSignal());
        if (self->destroyWhenHide) Eng::Object::Destroy(self->sceneObject(), 1.0f);
    };
    // With nothing to fade, `delay` and `hideDuration` are skipped and hide complete is sent
    // within this call.
    if (!_group) {
        done();
        return;
    }
    // Hide(0.5) with the default 0.75 s completes at 1.25 s, and the object goes at 2.25 s.
    Eng::Tweens::Fade(_group.Get(), 0.0f, hideDuration).SetDelay(delay).SetEase(hideEase).OnComplete(done);
}

}  // namespace OrvikCore::Game
