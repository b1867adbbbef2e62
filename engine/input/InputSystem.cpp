/*
 * Applies fed input before each engine update, through one system shared by the process.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace Eng {

InputSystem& InputSystem::Instance() {
    static InputSystem system;
    return system;
}

void InputSystem::EnsureAttached() {
    Engine* current = Engine::Current();
    if (current && engine() != current) {
        // Leaves the old engine first, so two engines don't both call BeginFrame.
        if (engine()) engine()->RemoveSystem(*this);
        current->AddSystem(*this, -100);
    }
}

void InputSystem::BeforeUpdate() { Input::BeginFrame(); }

}  // namespace Eng
