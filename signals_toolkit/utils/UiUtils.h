#pragma once

#include "engine/ui/EventSystem.h"

#include <vector>

namespace OrvikCore::Tools {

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
