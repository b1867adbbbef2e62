/*
 * Adds content and special motion to the pop-up base: an image, a text, a flight to the money
 * counter and a loop of sleeping letters. The setters do nothing when their image or text
 * reference is empty. Fly ends in Despawn on both of its paths, while the letters' loop has no end
 * of its own and runs until it is killed.
 */
#include "game_framework/popups/PopUpViews.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/softcurrency/SoftCurrencyDisplay.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "signals_toolkit/utils/RectTransformExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ImagePopUpView);
ENG_REGISTER_TYPE(TextPopUpView);
ENG_REGISTER_TYPE(SoftCurrencyPopUpView);
ENG_REGISTER_TYPE(ZzzPopUpView);

void ImagePopUpView::Fields(Eng::FieldVisitor& v) {
    PopUpView::Fields(v);
    v.Field("_image", _image);
}

void ImagePopUpView::SetSprite(const std::string& sprite) {
    if (Eng::Image* image = _image.Get()) image->sprite = sprite;
}

void ImagePopUpView::SetSize(float width, float height) {
    Eng::Image* image = _image.Get();
    if (Eng::RectTransform* rt = image ? image->rectTransform() : nullptr)
        Tools::RectTransformExtensions::SetSize(*rt, width, height);
}

void TextPopUpView::Fields(Eng::FieldVisitor& v) {
    PopUpView::Fields(v);
    v.Field("_text", _text);
}

void TextPopUpView::SetText(const std::string& value) {
    if (Eng::Text* t = _text.Get()) t->text = value;
}

// Values 3 and 10 show as "3/10"; the value isn't clamped to max.
void TextPopUpView::SetText(int value, int max) { SetText(Eng::Format("{0}/{1}", value, max)); }

Eng::Sequence SoftCurrencyPopUpView::Fly(SoftCurrencyDisplay* display, const Eng::Vector3& worldPos, Eng::Sequence seq) {
    if (WorldSpaceToCanvasSpace* follower = worldSpace()) {
        follower->worldPosition(worldPos);
        follower->Validate();
    }
    Eng::Image* icon = display ? display->imgIcon() : nullptr;
    if (!icon) {
        // An earlier animation is killed first, so that its own completion can't despawn the
        // pop-up again later. The given sequence is returned with nothing added.
        Eng::Tweens::Kill(this);
        Despawn();
        return seq;
    }
    seq = StartSequence(seq);
    // The icon's position is read once, here; a counter that moves during the flight isn't
    // followed.
    seq.Append(Eng::Tweens::Move(transform(), icon->transform()->position(), 0.5f).SetEase(Eng::Ease::InQuad));
    seq.OnComplete([this] { Despawn(); });
    return seq;
}

void ZzzPopUpView::Fields(Eng::FieldVisitor& v) {
    PopUpView::Fields(v);
    v.Field("_zzzs", _zzzs);
}

void ZzzPopUpView::HideLetters() {
    for (const Eng::Ref<Eng::Graphic>& letter : _zzzs)
        if (Eng::Graphic* g = letter.Get()) g->color.a = 0;
}

void ZzzPopUpView::Start() { HideLetters(); }

// The loop repeats without end, so deactivating the pop-up is what stops it, also when it goes
// back to a pool.
void ZzzPopUpView::OnDisable() { Eng::Tweens::Kill(this); }

// Safe to call again: the running loop is killed and the letters are made transparent before a new
// one is built.
void ZzzPopUpView::Play() {
    Eng::Tweens::Kill(this);
    HideLetters();
    Eng::Sequence seq = Eng::Tweens::NewSequence();
    seq.SetId(this).SetLink(sceneObject()).SetLoops(-1, Eng::LoopType::Restart);
    const float n = static_cast<float>(_zzzs.size());
    for (std::size_t i = 0; i < _zzzs.size(); ++i) {
        Eng::Graphic* letter = _zzzs[i].Get();
        if (!letter) continue;
        // With three letters the fade-ins start at 0.25, 0.65 and 1.05 s, and the last is finished
        // at 1.55 s. All fade out from 0.5 + 0.4 × 3 = 1.7 s to 2.0 s, and the loop restarts. An
        // empty slot is skipped but keeps its place in the timing.
        seq.Insert(0.25f + 0.4f * static_cast<float>(i), Eng::Tweens::Fade(letter, 1.0f, 0.5f));
        seq.Insert(0.5f + 0.4f * n, Eng::Tweens::Fade(letter, 0.0f, 0.3f));
    }
}

}  // namespace OrvikCore::Game
