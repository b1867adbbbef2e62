#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Eng {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace Eng

// Tweens of UI elements, with the same rules as the transform tweens: start values taken at the
// start, the element as target, dead once the element is gone.
namespace Eng::Tweens {

// The group's alpha.
Tween Fade(CanvasGroup* group, float endValue, float duration);
// The alpha of a graphic's colour (images, texts).
Tween Fade(Graphic* graphic, float endValue, float duration);
Tween ColorTo(Graphic* graphic, const Eng::Color& endValue, float duration);
Tween AnchorPos(RectTransform* rect, const Vector2& endValue, float duration);
Tween AnchorPosX(RectTransform* rect, float endValue, float duration);
Tween AnchorPosY(RectTransform* rect, float endValue, float duration);
Tween Pivot(RectTransform* rect, const Vector2& endValue, float duration);
Tween PivotX(RectTransform* rect, float endValue, float duration);
Tween PivotY(RectTransform* rect, float endValue, float duration);
Tween FillAmount(Image* image, float endValue, float duration);

}  // namespace Eng::Tweens
