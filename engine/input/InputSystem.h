#pragma once

#include "engine/core/Engine.h"

namespace Eng {

// Applies fed input at the start of every frame of the running engine.
class InputSystem final : public EngineSystem {
public:
    static InputSystem& Instance();
    void EnsureAttached();
    void BeforeUpdate() override;

private:
    InputSystem() = default;
};

}  // namespace Eng
