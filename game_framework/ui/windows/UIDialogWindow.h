#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/ui/windows/UIWindow.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// The modal dialog: a dimming backdrop fades in while the panel pops up from nothing; it destroys
// itself once hidden. Show and Hide have no guard: each call runs its animation. With
// ignoreTimeScale the animations run in real time, so a dialog animates while the game is paused.
class UIDialogWindow : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    static constexpr float kOverlayShowDuration = 0.4f;
    static constexpr float kPanelShowDuration = 0.5f;
    static constexpr float kOverlayHideDuration = 0.2f;
    static constexpr float kPanelScaleHideDuration = 0.35f;
    static constexpr float kPanelFadeHideDuration = 0.25f;

    // A click on the close button.
    OrvikSignals::TheSignal<> onCloseClick;
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    void ignoreTimeScale(bool value) { _ignoreTimeScale = value; }
    Eng::Button* btnClose() const { return _btnClose.Get(); }
    Eng::Text* txtCaption() const { return _txtCaption.Get(); }

    void Init() override;
    void Show(float delay) override;
    void Hide(float delay) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    UIDialogWindow() = default;
    void Inject(Eng::Di::Injector& in) override;
    // Appends the appearance of the subclass's own content; it plays after the panel's pop-up.
    virtual void ShowContent(Eng::Sequence& seq) { (void)seq; }

    // Plays the click sound when a player is bound.
    void PlayClickSound() const;

    bool _hideOnCloseClick = false;
    bool _ignoreTimeScale = false;
    Eng::Ref<Eng::Image> _overlay;
    Eng::Ref<Eng::CanvasGroup> _dialog;
    Eng::Ref<Eng::Button> _btnClose;
    Eng::Ref<Eng::Text> _txtCaption;
    // The backdrop's authored alpha.
    float _overlayAlpha = 0.0f;

private:
    Eng::Transform* panel() const;
};

}  // namespace OrvikCore::Game
