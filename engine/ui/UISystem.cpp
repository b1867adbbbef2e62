#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace Eng {

UISystem& UISystem::Instance() {
    static UISystem system;
    return system;
}

void UISystem::EnsureAttached() {
    Engine* current = Engine::Current();
    if (current && engine() != current) {
        if (engine()) engine()->RemoveSystem(*this);
        current->AddSystem(*this, 10);  // after input (order -100)
    }
}

void UISystem::Register(Canvas& canvas) {
    EnsureAttached();
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
    _placed = {};
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    std::erase(_cameraCanvases, &canvas);
    _placed = {};
}

UISystem::Placed UISystem::PlacedNow() {
    return {Transform::anyPoseVersion(), SceneObject::hierarchyVersion(), Behaviour::runningVersion(),
            Canvas::settingsVersion(), Screen::width(), Screen::height()};
}

// Placing runs no hooks, so the list cannot change under the loop.
void UISystem::PlaceCanvases() {
    if (_placed == PlacedNow()) {
        for (Canvas* c : _cameraCanvases) c->UpdateFromScreen();
        return;
    }
    _cameraCanvases.clear();
    for (Canvas* c : _canvases) {
        c->UpdateFromScreen();
        if (c->renderMode() == RenderMode::ScreenSpaceCamera) _cameraCanvases.push_back(c);
    }
    // After placing, which moves the canvases' own rectangles: root canvases never lie under
    // one another, so none of them depends on another's placing.
    _placed = PlacedNow();
}

void UISystem::BeforeUpdate() {
    PlaceCanvases();
    LayoutRebuilder::RebuildMarked();
    if (EventSystem* es = EventSystem::current()) es->Process();
}

// Rests until a layout is marked: first, so that a mark made while rebuilding wakes it again.
void UISystem::AfterLateUpdate() {
    Rest(Phase::AfterLateUpdate);
    LayoutRebuilder::RebuildMarked();
}

}  // namespace Eng
