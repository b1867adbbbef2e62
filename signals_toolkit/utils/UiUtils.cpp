/*
 * Answers whether the pointer is on the UI, either from the event system's own pointer state or by
 * a raycast whose hits count when their object is placed by a RectTransform.
 */
#include "signals_toolkit/utils/UiUtils.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace OrvikCore::Tools {

using Eng::Vector2;
using Eng::Vector3;

std::vector<Eng::RaycastResult> UiUtils::_results;

bool UiUtils::IsPointerOverSceneObject() { return IsPointerOverSceneObject(Eng::EventSystem::current()); }

bool UiUtils::IsPointerOverSceneObject(const Eng::EventSystem* eventSystem) {
    if (!eventSystem) return false;
    if (eventSystem->IsPointerOverSceneObject()) return true;
    if (Eng::Input::touchCount() > 0) {
        const Eng::Touch touch = Eng::Input::GetTouch(0);
        // Just the first touch is asked about, and just in the frame it begins: a finger already
        // held or dragging falls through to false.
        if (touch.phase == Eng::TouchPhase::Began) return eventSystem->IsPointerOverSceneObject(touch.fingerId);
    }
    return false;
}

bool UiUtils::IsPointerOverUIObject() { return IsPointerOverUIObject(Eng::EventSystem::current()); }

bool UiUtils::IsPointerOverUIObject(const Eng::EventSystem* eventSystem) {
    if (!eventSystem) return false;
    Vector2 position;
    if (Eng::Input::touchCount() > 0) {
        position = Eng::Input::GetTouch(0).position;
    } else {
        const Vector3 mouse = Eng::Input::mousePosition();
        position = {mouse.x, mouse.y};
    }
    eventSystem->RaycastAll(position, _results);
    const bool over = std::any_of(_results.begin(), _results.end(), [](const Eng::RaycastResult& hit) {
        const Eng::SceneObject* o = hit.sceneObject.Get();
        return o && dynamic_cast<Eng::RectTransform*>(o->transform());
    });
    // The buffer is shared by the calls, so the hits are dropped here, while the vector's capacity
    // stays for the next raycast.
    _results.clear();
    return over;
}

}  // namespace OrvikCore::Tools
