/*
 * Animates a hand image and a circle image as a press hint, handing back tweens so a caller can
 * chain the steps. Show and Hide work on the opacity of a canvas group, the move methods on the
 * anchored position, and Touch builds the press as one sequence. The group and the rect are
 * fetched on first use and then kept.
 */
#include "signals_toolkit/input/EventCatcherRepeater.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Tools {

using Eng::Ref;
using Eng::Tween;
using Eng::Vector2;

namespace {

// A missing element's step still takes its time, so the rest of a sequence keeps its place.
Tween OrWait(Tween tween, float duration) {
    return tween ? tween : Eng::Tweens::Float(0, 0, duration, [](float) {});
}

}  // namespace

// Adds a group when the object has none, so the fades need no setup in the scene.
Eng::CanvasGroup* EventCatcherRepeater::group() {
    if (!_group) {
        Eng::CanvasGroup* g = GetComponent<Eng::CanvasGroup>();
        _group = g ? g : sceneObject()->AddComponent<Eng::CanvasGroup>();
    }
    return _group.Get();
}

Eng::RectTransform* EventCatcherRepeater::rectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Eng::RectTransform*>(transform());
    return _rectTransform.Get();
}

void EventCatcherRepeater::Init(Eng::Camera* cam) {
    _camera = cam;
    if (Eng::Image* circle = _imgCircle.Get()) {
        circle->color.a = 0.0f;
        circle->sceneObject()->SetActive(false);
    }
}

Tween EventCatcherRepeater::FadeGroup(float alpha) { return Eng::Tweens::Fade(group(), alpha, 0.15f); }

Tween EventCatcherRepeater::Show(bool animate) {
    sceneObject()->SetActive(true);
    if (animate) return FadeGroup(1.0f);
    group()->alpha = 1.0f;
    return Tween();
}

Tween EventCatcherRepeater::Hide(bool animate) {
    if (animate) {
        // The callback holds a checked reference to the scene object instead of this, because the
        // object may be gone by the time the fade ends.
        const Ref<Eng::SceneObject> self = sceneObject();
        return FadeGroup(0.0f).OnComplete([self] {
            if (Eng::SceneObject* o = self.Get()) o->SetActive(false);
        });
    }
    group()->alpha = 0.0f;
    sceneObject()->SetActive(false);
    return Tween();
}

Tween EventCatcherRepeater::MoveTo(const Vector2& from, const Vector2& to, float duration) {
    Eng::RectTransform* rect = rectTransform();
    if (!rect) return Tween();
    rect->SetAnchoredPosition(from);
    return Eng::Tweens::AnchorPos(rect, to, duration);
}

Tween EventCatcherRepeater::MoveToDefault(float duration) {
    Eng::RectTransform* rect = rectTransform();
    // Starting from the current position turns the jump in MoveTo into no movement, so only the
    // glide shows.
    return MoveTo(rect ? rect->anchoredPosition() : Vector2(), _defaultFromPosition, duration);
}

Eng::Sequence EventCatcherRepeater::Touch(std::function<void()> onTouch) {
    const Ref<Eng::Image> circle = _imgCircle;
    if (circle) circle->sceneObject()->SetActive(true);
    Eng::Transform* hand = _imgHand ? _imgHand->transform() : nullptr;
    Eng::Sequence s = Eng::Tweens::NewSequence();
    // The hand goes down until 0.15 s, holds until 0.30 and comes up until 0.55. The circle's
    // fade-out joins the release and ends at 0.45, so onTouch runs at 0.55 and the circle is
    // switched off after it.
    s.Append(OrWait(Eng::Tweens::Scale(hand, 0.9f, 0.15f), 0.15f))
        .Join(OrWait(Eng::Tweens::Fade(circle.Get(), 1.0f, 0.15f), 0.15f))
        .AppendInterval(0.15f)
        .Append(OrWait(Eng::Tweens::Scale(hand, 1.0f, 0.25f), 0.25f))
        .Join(OrWait(Eng::Tweens::Fade(circle.Get(), 0.0f, 0.15f), 0.15f))
        .AppendCallback([onTouch = std::move(onTouch)] {
            if (onTouch) onTouch();
        })
        .AppendCallback([circle] {
            if (circle) circle->sceneObject()->SetActive(false);
        });
    s.SetLink(sceneObject());
    return s;
}

}  // namespace OrvikCore::Tools
