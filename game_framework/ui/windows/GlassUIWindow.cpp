/*
 * Fades a full-screen window in and out through one CanvasGroup, with `shown` turning a repeated
 * Show or Hide into a no-op. Both announce their start at once and leave the rest to a sequence
 * that carries the window as its id, which lets OnDestroy kill it. The callbacks run after the
 * call has returned, so they hold a Ref to the window and test it first.
 */
#include "game_framework/ui/windows/GlassUIWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace OrvikCore::Game {

void GlassUIWindow::Fields(Eng::FieldVisitor& v) {
    UIWindow::Fields(v);
    v.Field("_group", _group);
    v.Field("_consistentScaleAppearanceAnimation", _consistentScaleAppearanceAnimation);
    v.Field("_doReverseAtHide", _doReverseAtHide);
}

void GlassUIWindow::Init() {
    if (_group) _group->alpha = 0.0f;
    if (_consistentScaleAppearanceAnimation) _consistentScaleAppearanceAnimation->StartValues();
}

void GlassUIWindow::Show(float delay) {
    if (shown) return;
    shown = true;
    DispatchSignal(showStartSignal());
    const Eng::Ref<GlassUIWindow> self(this);
    Eng::Sequence seq = AppearingSequence(delay, true);
    seq.Append(Eng::Tweens::Fade(_group.Get(), 1.0f, kFadeDuration));
    seq.AppendCallback([self] {
        if (self) self->PlayShowSFX();
    });
    if (_consistentScaleAppearanceAnimation) _consistentScaleAppearanceAnimation->Do(seq, false);
    // Show complete follows the start of the content, not its end, because ShowContent runs
    // animations outside `seq`. With Show(0.2) the object is activated at 0.2 s and the fade ends
    // at 0.7 s.
    seq.AppendCallback([self, seq]() mutable {
        if (self) self->ShowContent(seq);
    });
    seq.OnComplete([self] {
        if (self) self->DispatchSignal(self->showCompleteSignal());
    });
}

void GlassUIWindow::Hide(float delay) {
    if (!shown) return;
    shown = false;
    DispatchSignal(hideStartSignal());
    const Eng::Ref<GlassUIWindow> self(this);
    // It stays on screen while it fades out.
    Eng::Sequence seq = AppearingSequence(delay, true);
    if (_consistentScaleAppearanceAnimation && _doReverseAtHide) _consistentScaleAppearanceAnimation->Do(seq, true);
    seq.Append(Eng::Tweens::Fade(_group.Get(), 0.0f, kFadeDuration));
    seq.OnComplete([self] {
        if (!self) return;
        // Sent before Destroy, so listeners still receive a live window.
        self->DispatchSignal(self->hideCompleteSignal());
        self->Destroy(0.0f);
    });
}

void GlassUIWindow::OnDestroy() {
    Eng::Tweens::Kill(this);
    UIWindow::OnDestroy();
}

}  // namespace OrvikCore::Game
