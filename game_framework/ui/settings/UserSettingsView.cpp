/*
 * Slides a settings panel in and out by tweening the anchored Y of its content. Init wires the
 * switches and the info button, then lays out the content and puts it at its shown or hidden
 * position. Show and Hide flip `shown` first and tag their tween with this object, so that either
 * one, or destruction, can stop a slide that is still running.
 */
#include "game_framework/ui/settings/UserSettingsView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Layout.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UserSettingsView);

void UserSettingsView::Fields(Eng::FieldVisitor& v) {
    UIWindow::Fields(v);
    v.Field("_content", _content);
    _switches.Fields(v);
    v.Field("_btnInfo", _btnInfo);
}

void UserSettingsView::Inject(Eng::Di::Injector& in) {
    UIWindow::Inject(in);
    _switches.Inject(in);
    in(windowFactory)(privacyPolicyCommand)(buttonUiClickSfxPlayer);
}

// A content height of 300 gives 310; without content the result is just the margin of 10.
float UserSettingsView::hidePosY() const { return _content ? _content->rect().height + 10.0f : 10.0f; }

void UserSettingsView::Init() {
    _switches.Wire(*hub, buttonUiClickSfxPlayer.get());
    if (Eng::Button* info = _btnInfo.Get()) {
        const bool available = GameCoreSettings::def().userSettings.availableGameInfo.value();
        info->sceneObject()->SetActive(available);
        if (available) {
            info->onClick.AddListener([this] {
                // The button's visibility depends on the settings alone, so the command may be
                // unbound here; the click is then only heard.
                if (privacyPolicyCommand) privacyPolicyCommand->OpenPrivacy();
                if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
            });
        }
    }
    if (Eng::RectTransform* content = _content.Get()) {
        // Laid out while active, so that its height is the one it shows with.
        sceneObject()->SetActive(true);
        Eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        const Eng::Vector2 at = content->anchoredPosition();
        // The position is set without a tween. A panel 300 high that starts hidden waits at 310,
        // from where Show brings it to 0.
        content->SetAnchoredPosition({at.x, _activeAtStart ? 0.0f : hidePosY()});
    }
    // A view that starts shown stays on screen.
    sceneObject()->SetActive(_activeAtStart);
}

void UserSettingsView::Show(float) {
    if (shown) return;
    shown = true;
    // Stops a hide still in progress, so that two slides do not pull the same Y in opposite
    // directions. The new one starts from wherever the panel is.
    Eng::Tweens::Kill(this);
    sceneObject()->SetActive(true);
    Eng::Tweens::AnchorPosY(_content.Get(), 0.0f, kShowDuration).SetEase(Eng::Ease::OutBack).SetId(this);
}

void UserSettingsView::Hide(float) {
    if (!shown) return;
    shown = false;
    Eng::Tweens::Kill(this);
    // The callback may run after the view is gone, so it holds a checked reference instead of
    // `this`.
    const Eng::Ref<UserSettingsView> self(this);
    auto deactivate = [self] {
        if (self) self->sceneObject()->SetActive(false);
    };
    // With nothing to slide, the view is switched off at once.
    if (!_content) {
        deactivate();
        return;
    }
    // The object stays active until the slide ends, since deactivating it earlier would cut the
    // motion from sight.
    Eng::Tweens::AnchorPosY(_content.Get(), hidePosY(), kHideDuration).SetId(this).OnComplete(deactivate);
}

void UserSettingsView::OnDestroy() {
    Eng::Tweens::Kill(this);
    UIWindow::OnDestroy();
}

}  // namespace OrvikCore::Game
