#include "engine/ui/UISystem.h"

#include <algorithm>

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
}

void UISystem::Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }

void UISystem::BeforeUpdate() {
    // Placing runs no hooks, so the list cannot change under the loop.
    for (Canvas* c : _canvases) c->UpdateFromScreen();
    LayoutRebuilder::RebuildMarked();
    if (EventSystem* es = EventSystem::current()) es->Process();
}

void UISystem::AfterLateUpdate() { LayoutRebuilder::RebuildMarked(); }

}  // namespace Eng
