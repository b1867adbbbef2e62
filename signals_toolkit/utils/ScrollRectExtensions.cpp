/*
 * Turns distances in the view's local space into scroll fractions and uses them to centre a
 * target. The content and target are both measured in that space, so their sizes and positions can
 * be compared directly.
 */
#include "signals_toolkit/utils/ScrollRectExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "signals_toolkit/utils/RectTransformExtensions.h"

namespace OrvikCore::Tools {

using Eng::Bounds;

float ScrollRectExtensions::NormalizeScrollDistance(const Eng::ScrollRect& scroll, int axis, float distance) {
    const Eng::RectTransform* view = scroll.viewRect();
    const Eng::Rect r = view->rect();
    const Bounds viewBox({r.center().x, r.center().y, 0.0f}, {r.width, r.height, 0.0f});
    const Bounds contentBox = RectTransformExtensions::TransformBoundsTo(scroll.content.Get(), *view);
    // With content 500 high and a view of 200, a distance of 30 is 30 / 300 = 0.1.
    return distance / (contentBox.size()[axis] - viewBox.size()[axis]);
}

void ScrollRectExtensions::ScrollToCeneter(Eng::ScrollRect& scroll, const Eng::RectTransform& target) {
    const Eng::RectTransform* view = scroll.viewRect();
    // Negative when the target sits above the view's centre, which raises the position: 60 above
    // with 300 scrollable gives -0.2, so 0.5 becomes 0.7.
    const float d = view->rect().center().y - RectTransformExtensions::TransformBoundsTo(&target, *view).center.y;
    scroll.SetVerticalNormalizedPosition(
        Eng::Mathf::Clamp01(scroll.verticalNormalizedPosition() - NormalizeScrollDistance(scroll, 1, d)));
}

}  // namespace OrvikCore::Tools
