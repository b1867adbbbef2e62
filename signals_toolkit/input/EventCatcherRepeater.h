#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Eng {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Eng

namespace OrvikCore::Tools {

// A tap hint: a hand that presses while a circle flashes under it, moved about the screen.
class EventCatcherRepeater : public Eng::Behaviour {
public:
    Eng::Vector2 _defaultFromPosition;
    Eng::Ref<Eng::Image> _imgCircle;
    Eng::Ref<Eng::Image> _imgHand;

    // Hides the circle until the first touch.
    void Init(Eng::Camera* cam);
    // With animate, a 0.15 s fade that is returned; without, at once and a dead handle.
    Eng::Tween Show(bool animate);
    Eng::Tween Hide(bool animate);
    // Jumps to from, then moves its anchored position to to.
    Eng::Tween MoveTo(const Eng::Vector2& from, const Eng::Vector2& to, float duration);
    Eng::Tween MoveToFromDefault(const Eng::Vector2& to, float duration) {
        return MoveTo(_defaultFromPosition, to, duration);
    }
    Eng::Tween MoveToDefault(float duration);
    // The press: hand down with the circle showing, a pause, hand up with the circle fading out,
    // then onTouch.
    Eng::Sequence Touch(std::function<void()> onTouch);

private:
    Eng::CanvasGroup* group();
    Eng::RectTransform* rectTransform();
    Eng::Tween FadeGroup(float alpha);

    Eng::Ref<Eng::CanvasGroup> _group;
    Eng::Ref<Eng::RectTransform> _rectTransform;
    Eng::Camera* _camera = nullptr;
};

}  // namespace OrvikCore::Tools
