/*
 * Pans and zooms a camera while exactly two touches are down. The camera's size and field of view
 * at start are kept as the widest zoom allowed. In a two-touch frame the object moves first, so
 * that the world point caught when a finger landed stays under the fingers' midpoint; after that
 * the size or field of view follows the change in finger distance.
 */
#include "signals_toolkit/camera/PanAndZoom.h"

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(PanAndZoom);

void PanAndZoom::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("perspectiveZoomSpeed", perspectiveZoomSpeed);
    v.Field("orthoZoomSpeed", orthoZoomSpeed);
}

void PanAndZoom::Start() {
    Eng::Camera* camera = GetComponent<Eng::Camera>();
    if (!camera) {
        Eng::Debug::LogError("PanAndZoom needs a camera on its object.");
        return;
    }
    maximumOrthoSize = camera->orthographicSize;
    maximumFOVSize = camera->fieldOfView;
    Eng::Debug::Log(Eng::Format("{0}", maximumOrthoSize));
    Eng::Debug::Log(Eng::Format("{0}", maximumFOVSize));
}

void PanAndZoom::Update() {
    if (Eng::Input::touchCount() != 2) return;
    Eng::Camera* camera = GetComponent<Eng::Camera>();
    if (!camera) return;
    const Eng::Touch a = Eng::Input::GetTouch(0);
    const Eng::Touch b = Eng::Input::GetTouch(1);
    // World units per pixel: size 5 on a screen 1000 pixels high gives 5 / 500 = 0.01.
    const float k = camera->orthographicSize / (0.5f * static_cast<float>(Eng::Screen::height()));
    const Eng::Vector2 half(static_cast<float>(Eng::Screen::width() / 2), static_cast<float>(Eng::Screen::height() / 2));
    const Eng::Vector2 midpoint = (a.position + b.position) * 0.5f;
    if (a.phase == Eng::TouchPhase::Began || b.phase == Eng::TouchPhase::Began) {
        initialMidpoint = midpoint - half;
        const Eng::Vector3 p = transform()->position();
        // With k at 0.01, the camera at x 2 and the midpoint 100 pixels right of centre, the
        // anchor is x 3; a midpoint moving on to 150 pixels then puts the camera at 3 - 1.5 = 1.5.
        initialSceenMidPoint = Eng::Vector2(p.x, p.y) + initialMidpoint * k;
    }
    transform()->SetPosition({initialSceenMidPoint.x - k * (midpoint.x - half.x),
                              initialSceenMidPoint.y - k * (midpoint.y - half.y), 0.0f});

    const float previous = Eng::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float current = Eng::Vector2::Distance(a.position, b.position);
    // Positive when the fingers close, which widens the view.
    const float diff = previous - current;
    if (camera->orthographic) {
        // A step that would pass the limit is dropped whole, not shortened to reach it.
        if (camera->orthographicSize + diff * orthoZoomSpeed <= maximumOrthoSize) {
            camera->orthographicSize += diff * orthoZoomSpeed;
        }
        camera->orthographicSize = std::max(camera->orthographicSize, 0.1f);
    } else {
        if (camera->fieldOfView + diff * perspectiveZoomSpeed <= maximumFOVSize) {
            camera->fieldOfView += diff * perspectiveZoomSpeed;
        }
        camera->fieldOfView = std::clamp(camera->fieldOfView, 0.1f, 179.9f);
    }
}

}  // namespace OrvikCore::Tools
