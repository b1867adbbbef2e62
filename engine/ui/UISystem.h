#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace Eng {

class Canvas;

// Keeps canvases over the screen, routes pointer events through the current event system after
// input is read, and runs the layout passes asked for during the frame.
class UISystem final : public EngineSystem {
public:
    static UISystem& Instance();
    void EnsureAttached();
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return _canvases; }

    void BeforeUpdate() override;
    void AfterLateUpdate() override;

private:
    UISystem() = default;
    std::vector<Canvas*> _canvases;
};

}  // namespace Eng
