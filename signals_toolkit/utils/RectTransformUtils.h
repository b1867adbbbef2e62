#pragma once

namespace Eng {
class RectTransform;
}  // namespace Eng

namespace OrvikCore::Tools {

class RectTransformUtils {
public:
    // Moves the target so that it stays within its parent's rectangle, padding included; on an
    // axis where the target is the larger, it is moved so that it covers the parent instead.
    static void KeepInsideParent(Eng::RectTransform& target, bool forceRebuildLayoutImmediate, float padding);
};

}  // namespace OrvikCore::Tools
