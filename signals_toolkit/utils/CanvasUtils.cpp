#include "signals_toolkit/utils/CanvasUtils.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace OrvikCore::Tools {

using Eng::Vector2;
using Eng::Vector3;

std::vector<Eng::RaycastResult> UiUtils::_results;

Vector3 CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceOverlay(const Vector3& worldPos,
                                                                          const Eng::Camera& camera,
                                                                          const Eng::RectTransform& rect) {
    const Vector3 screen = camera.WorldToScreenPoint(worldPos);
    Vector2 local;
    Eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr, local);
    return {local.x, local.y, 0.0f};
}

Vector3 CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceCamera(const Vector3& worldPos,
                                                                         const Eng::Camera& camera,
                                                                         const Eng::RectTransform& parentRect) {
    const Vector3 screen = camera.ViewportToScreenPoint(camera.WorldToViewportPoint(worldPos));
    Vector3 world;
    if (!Eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(parentRect, {screen.x, screen.y}, &camera, world))
        return Vector3::zero;
    return world;
}

bool UiUtils::IsPointerOverSceneObject() { return IsPointerOverSceneObject(Eng::EventSystem::current()); }

bool UiUtils::IsPointerOverSceneObject(const Eng::EventSystem* eventSystem) {
    if (!eventSystem) return false;
    if (eventSystem->IsPointerOverSceneObject()) return true;
    if (Eng::Input::touchCount() > 0) {
        const Eng::Touch touch = Eng::Input::GetTouch(0);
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
    _results.clear();
    return over;
}

}  // namespace OrvikCore::Tools
