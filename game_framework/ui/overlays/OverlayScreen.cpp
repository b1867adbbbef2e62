#include "game_framework/ui/overlays/OverlayScreen.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/UiTweens.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DiscTimerOverlayScreen);
ENG_REGISTER_TYPE(DiscTextTimerOverlayScreen);
ENG_REGISTER_TYPE(DiscLabelTimerOverlayScreen);
ENG_REGISTER_TYPE(InfiniteOverlayScreen);
ENG_REGISTER_TYPE(InterstitialOverlayScreen);

Eng::CanvasGroup* OverlayScreen::group() {
    if (!_groupCached) _groupCached = GetComponent<Eng::CanvasGroup>();
    return _groupCached.Get();
}

void OverlayScreen::Init() {
    if (Eng::CanvasGroup* g = group()) g->alpha = 0.0f;
    sceneObject()->SetActive(false);
}

void OverlayScreen::Show(float delay) {
    DispatchSignal(showStartSignal());
    sceneObject()->SetActive(true);
    Eng::Ref<OverlayScreen> self(this);
    Eng::Tweens::Fade(group(), 1.0f, kShowDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->DispatchSignal(self->showCompleteSignal());
        });
}

void OverlayScreen::Hide(float delay) {
    DispatchSignal(hideStartSignal());
    Eng::Ref<OverlayScreen> self(this);
    Eng::Tweens::Fade(group(), 0.0f, kHideDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            self->sceneObject()->SetActive(false);
            self->DispatchSignal(self->hideCompleteSignal());
            self->Destroy(0.0f);
        });
}

void DiscTimerOverlayScreen::Fields(Eng::FieldVisitor& v) {
    ProgressOverlayScreen::Fields(v);
    v.Field("_disc", _disc);
}

void DiscTimerOverlayScreen::SetProgress(float value) {
    if (_disc) _disc->fillAmount = value;
}

void DiscTextTimerOverlayScreen::Fields(Eng::FieldVisitor& v) {
    DiscTimerOverlayScreen::Fields(v);
    v.Field("_txtPercent", _txtPercent);
}

void DiscTextTimerOverlayScreen::SetProgress(float value) {
    DiscTimerOverlayScreen::SetProgress(value);
    if (_txtPercent) _txtPercent->text = Eng::Format("{0}%", Eng::Mathf::RoundToInt(value * 100.0f));
}

void DiscLabelTimerOverlayScreen::Fields(Eng::FieldVisitor& v) {
    LabelProgressOverlayScreen::Fields(v);
    v.Field("_disc", _disc);
    v.Field("_txtLabel", _txtLabel);
}

void DiscLabelTimerOverlayScreen::SetProgress(float value) {
    if (_disc) _disc->fillAmount = value;
}

void DiscLabelTimerOverlayScreen::SetLabel(const std::string& value) {
    if (_txtLabel) _txtLabel->text = value;
}

void InfiniteOverlayScreen::Fields(Eng::FieldVisitor& v) {
    OverlayScreen::Fields(v);
    v.Field("_txtLabel", _txtLabel);
}

void InfiniteOverlayScreen::SetLabel(const std::string& value) {
    if (_txtLabel) _txtLabel->text = value;
}

void InterstitialOverlayScreen::Fields(Eng::FieldVisitor& v) {
    OverlayScreen::Fields(v);
    v.Field("_content", _content);
}

void InterstitialOverlayScreen::ShowContent(bool value) {
    if (_content) _content->SetActive(value);
}

}  // namespace OrvikCore::Game
