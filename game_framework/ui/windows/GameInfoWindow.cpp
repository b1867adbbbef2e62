/*
 * Runs an information window through one fade in and one fade out of its canvas group. Init fills
 * the contents and makes the group transparent; Show and Hide flip `shown`, send their start
 * signal at once and send the complete signal when the fade ends. After a hide the window destroys
 * itself, so showing it again takes a new instance.
 */
#include "game_framework/ui/windows/GameInfoWindow.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game_framework/appversion/AppVersion.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GameInfoWindow);

void GameInfoWindow::Fields(Eng::FieldVisitor& v) {
    UIWindow::Fields(v);
    v.Field("_overlay", _overlay);
    v.Field("_btnPrivacyPolicy", _btnPrivacyPolicy);
    v.Field("_btnDataSettings", _btnDataSettings);
    v.Field("_txtAppVersion", _txtAppVersion);
}

void GameInfoWindow::Inject(Eng::Di::Injector& in) {
    UIWindow::Inject(in);
    in(privacyPolicyCommand)(dataSettingsCommand);
}

Eng::CanvasGroup* GameInfoWindow::canvasGroup() {
    if (!_canvasGroupCached) _canvasGroupCached = GetComponent<Eng::CanvasGroup>();
    return _canvasGroupCached.Get();
}

void GameInfoWindow::Init() {
    if (_txtAppVersion) _txtAppVersion->text = AppVersion::version();
    if (Eng::Button* privacy = _btnPrivacyPolicy.Get()) {
        privacy->sceneObject()->SetActive(static_cast<bool>(privacyPolicyCommand));
        // The listener exists only with a bound command, so the click needs no check.
        if (privacyPolicyCommand) privacy->onClick.AddListener([this] { privacyPolicyCommand->OpenPrivacy(); });
    }
    if (Eng::Button* data = _btnDataSettings.Get()) {
        const bool available = dataSettingsCommand && dataSettingsCommand->IsDataSettingsAvailable();
        data->sceneObject()->SetActive(available);
        if (available) data->onClick.AddListener([this] { dataSettingsCommand->OpenDataSettings(); });
    }
    // Transparent from the outset, so that the first Show has a fade to run from 0 to 1.
    if (Eng::CanvasGroup* group = canvasGroup()) group->alpha = 0.0f;
}

// Appends the fade to the base's appearing sequence, which takes the delay. The sequence is
// returned so that Show and Hide can each attach their own completion step.
Eng::Sequence GameInfoWindow::Fade(float delay, float alpha) {
    Eng::Sequence seq = AppearingSequence(delay, true);
    seq.Append(Eng::Tweens::Fade(canvasGroup(), alpha, kFadeDuration));
    return seq;
}

void GameInfoWindow::Show(float delay) {
    if (shown) return;
    // Set before the fade, not after it: a second Show during the delay or the fade returns early,
    // and a Hide in that time is accepted.
    shown = true;
    DispatchSignal(showStartSignal());
    const Eng::Ref<GameInfoWindow> self(this);
    Fade(delay, 1.0f).OnComplete([self] {
        if (self) self->DispatchSignal(self->showCompleteSignal());
    });
}

void GameInfoWindow::Hide(float delay) {
    if (!shown) return;
    shown = false;
    DispatchSignal(hideStartSignal());
    const Eng::Ref<GameInfoWindow> self(this);
    Fade(delay, 0.0f).OnComplete([self] {
        if (!self) return;
        // Sent before Destroy, while the window its listeners may want to read still exists.
        self->DispatchSignal(self->hideCompleteSignal());
        self->Destroy(0.0f);
    });
}

void GameInfoWindow::OnPointerClick(Eng::PointerEventData& eventData) {
    if (eventData.button != Eng::InputButton::Left) return;
    // Compares the exact object hit, so a click that lands on a button or text in front of the
    // backdrop does not close the window.
    if (!_overlay || eventData.pointerCurrentRaycast.sceneObject.Get() != _overlay.Get()) return;
    const Eng::CanvasGroup* group = canvasGroup();
    // During the 0.5 second fade-in alpha is still below 1, so an early tap, such as the second of
    // a double tap that opened the window, is ignored.
    if (!group || group->alpha < 1.0f) return;
    Hide();
}

void GameInfoWindow::OnDestroy() {
    Eng::Tweens::Kill(this);
    UIWindow::OnDestroy();
}

}  // namespace OrvikCore::Game
