#pragma once

#include "engine/math/Vector3.h"

namespace Eng {
class Camera;
class RectTransform;
}  // namespace Eng

namespace OrvikCore::Tools {

// World positions placed on canvases (markers that follow scene objects).
class CanvasUtils {
public:
    // The rect's local point over the world position, for a canvas drawn over the screen.
    static Eng::Vector3 ConvertWorldPosToRectTransformWithScreenSpaceOverlay(const Eng::Vector3& worldPos,
                                                                             const Eng::Camera& camera,
                                                                             const Eng::RectTransform& rect);
    // The world point on the parent rect's plane that the camera shows over the world position;
    // zero when the plane is not in view.
    static Eng::Vector3 ConvertWorldPosToRectTransformWithScreenSpaceCamera(const Eng::Vector3& worldPos,
                                                                            const Eng::Camera& camera,
                                                                            const Eng::RectTransform& parentRect);
};

}  // namespace OrvikCore::Tools
