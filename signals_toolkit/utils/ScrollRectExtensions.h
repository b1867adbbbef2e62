#pragma once

namespace Eng {
class RectTransform;
class ScrollRect;
}  // namespace Eng

namespace OrvikCore::Tools {

class ScrollRectExtensions {
public:
    // The part of the scrollable length (content minus view, along axis 0, 1 or 2) that distance
    // makes; another axis throws std::out_of_range.
    static float NormalizeScrollDistance(const Eng::ScrollRect& scroll, int axis, float distance);
    // Scrolls vertically so that the target's centre comes to the view's centre, as far as the
    // content allows.
    static void ScrollToCeneter(Eng::ScrollRect& scroll, const Eng::RectTransform& target);
};

}  // namespace OrvikCore::Tools
