/*
 * Animates a modal dialog's backdrop and panel together and turns a close click into onCloseClick,
 * a sound and, if set, Hide. Init must run before Show, because it saves the alpha that Show fades
 * to and puts backdrop and panel in their hidden state. The completion callbacks test a Ref, as
 * the window may be gone by the time they run.
 */
#include "game_framework/ui/windows/UIDialogWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace OrvikCore::Game {

void UIDialogWindow::Fields(Eng::FieldVisitor& v) {
    UIWindow::Fields(v);
    v.Field("_hideOnCloseClick", _hideOnCloseClick);
    v.Field("_ignoreTimeScale", _ignoreTimeScale);
    v.Field("_overlay", _overlay);
    v.Field("_dialog", _dialog);
    v.Field("_btnClose", _btnClose);
    v.Field("_txtCaption", _txtCaption);
}

void UIDialogWindow::Inject(Eng::Di::Injector& in) {
    UIWindow::Inject(in);
    in(buttonUiClickSfxPlayer);
}

Eng::Transform* UIDialogWindow::panel() const { return _dialog ? _dialog->transform() : nullptr; }

void UIDialogWindow::PlayClickSound() const {
    if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
}

void UIDialogWindow::Init() {
    if (Eng::Image* overlay = _overlay.Get()) {
        // Read before it is zeroed: a backdrop authored at 0.6 is stored as 0.6, starts at 0 and
        // fades back to 0.6 in Show.
        _overlayAlpha = overlay->color.a;
        overlay->color.a = 0.0f;
    }
    if (Eng::Transform* p = panel()) p->SetLocalScale(Eng::Vector3::zero);
    if (Eng::Button* close = _btnClose.Get()) {
        close->onClick.AddListener([this] {
            onCloseClick.Dispatch();
            PlayClickSound();
        });
        if (_hideOnCloseClick) onCloseClick.On([this] { Hide(); });
    }
}

void UIDialogWindow::Show(float delay) {
    DispatchSignal(showStartSignal());
    const Eng::Ref<UIDialogWindow> self(this);
    // Dialogs are not identified: a second Show runs a second animation.
    Eng::Sequence seq = AppearingSequence(delay, false, _ignoreTimeScale);
    seq.Append(Eng::Tweens::Fade(_overlay.Get(), _overlayAlpha, kOverlayShowDuration));
    seq.Join(Eng::Tweens::Scale(panel(), 1.0f, kPanelShowDuration).SetEase(Eng::Ease::OutBack));
    // The joined tweens start together, so after the delay the backdrop is done at 0.4 s and the
    // panel at 0.5 s; what a subclass appends starts then and postpones show complete.
    ShowContent(seq);
    seq.OnComplete([self] {
        if (self) self->DispatchSignal(self->showCompleteSignal());
    });
}

void UIDialogWindow::Hide(float delay) {
    DispatchSignal(hideStartSignal());
    const Eng::Ref<UIDialogWindow> self(this);
    // Built without AppearingSequence, whose extra step would activate the object.
    Eng::Sequence seq = Eng::Tweens::NewSequence();
    seq.SetUpdate(_ignoreTimeScale).SetLink(sceneObject());
    seq.AppendInterval(delay);
    seq.Append(Eng::Tweens::Fade(_overlay.Get(), 0.0f, kOverlayHideDuration));
    seq.Join(Eng::Tweens::Scale(panel(), 0.0f, kPanelScaleHideDuration).SetEase(Eng::Ease::InBack));
    seq.Join(Eng::Tweens::Fade(_dialog.Get(), 0.0f, kPanelFadeHideDuration).SetEase(Eng::Ease::InQuad));
    // The scale tween is the longest of the three, so hide complete comes 0.35 s after the delay.
    seq.OnComplete([self] {
        if (!self) return;
        self->DispatchSignal(self->hideCompleteSignal());
        self->Destroy(0.0f);
    });
}

}  // namespace OrvikCore::Game
