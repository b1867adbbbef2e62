#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/EventSystem.h"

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

class UiUtils {
public:
    // Whether the mouse, or a finger that went down this frame, is over a UI element that takes
    // the pointer. False without an event system.
    static bool IsPointerOverSceneObject();
    static bool IsPointerOverSceneObject(const Eng::EventSystem* eventSystem);
    // Whether anything with a UI rectangle is under the current pointer. False without an event
    // system.
    static bool IsPointerOverUIObject();
    static bool IsPointerOverUIObject(const Eng::EventSystem* eventSystem);

private:
    static std::vector<Eng::RaycastResult> _results;
};

}  // namespace OrvikCore::Tools
