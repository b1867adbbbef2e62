#include "signals_toolkit/input/EventCatcherRepeater.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Tools {

using Eng::Ref;
using Eng::Tween;
using Eng::Vector2;

namespace {

// The alpha of an image's colour; nothing once the image is gone.
Tween FadeImage(const Ref<Eng::Image>& image, float alpha, float duration) {
    return Eng::Tweens::To(
        [image] { return image ? image->color.a : 0.0f; },
        [image](float a) {
            if (Eng::Image* i = image.Get()) i->color.a = a;
        },
        alpha, duration);
}

}  // namespace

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

Tween EventCatcherRepeater::FadeGroup(float alpha) {
    const Ref<Eng::CanvasGroup> g = group();
    return Eng::Tweens::To(
               [g] { return g ? g->alpha : 0.0f; },
               [g](float a) {
                   if (Eng::CanvasGroup* c = g.Get()) c->alpha = a;
               },
               alpha, 0.15f)
        .SetLink(sceneObject());
}

Tween EventCatcherRepeater::Show(bool animate) {
    sceneObject()->SetActive(true);
    if (animate) return FadeGroup(1.0f);
    group()->alpha = 1.0f;
    return Tween();
}

Tween EventCatcherRepeater::Hide(bool animate) {
    if (animate) {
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
    const Ref<Eng::RectTransform> r = rect;
    return Eng::Tweens::To(
               [r] { return r ? r->anchoredPosition() : Vector2(); },
               [r](const Vector2& p) {
                   if (Eng::RectTransform* t = r.Get()) t->SetAnchoredPosition(p);
               },
               to, duration)
        .SetLink(sceneObject());
}

Tween EventCatcherRepeater::MoveToDefault(float duration) {
    Eng::RectTransform* rect = rectTransform();
    return MoveTo(rect ? rect->anchoredPosition() : Vector2(), _defaultFromPosition, duration);
}

Eng::Sequence EventCatcherRepeater::Touch(std::function<void()> onTouch) {
    const Ref<Eng::Image> circle = _imgCircle;
    if (circle) circle->sceneObject()->SetActive(true);
    Eng::Transform* hand = _imgHand ? _imgHand->transform() : nullptr;
    // Without a hand its steps still take their time, so the circle keeps its place.
    const auto press = [hand](float scale, float duration) {
        return hand ? Eng::Tweens::Scale(hand, scale, duration) : Eng::Tweens::Float(0, 0, duration, [](float) {});
    };
    Eng::Sequence s = Eng::Tweens::NewSequence();
    s.Append(press(0.9f, 0.15f))
        .Join(FadeImage(circle, 1.0f, 0.15f))
        .AppendInterval(0.15f)
        .Append(press(1.0f, 0.25f))
        .Join(FadeImage(circle, 0.0f, 0.15f))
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
