#pragma once

#include <cstdint>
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
    // A layout was marked for rebuilding: the end of the frame's pass has work.
    void LayoutMarked() { Wake(Phase::AfterLateUpdate); }

    void BeforeUpdate() override;
    void AfterLateUpdate() override;

private:
    UISystem() = default;
    void PlaceCanvases();

    // What every canvas was last placed under. While it holds, only camera canvases can need
    // placing again (their camera's lens is a public field, so those ask each frame).
    struct Placed {
        std::uint64_t anyPoses = 0;
        std::uint64_t hierarchy = 0;  // 0: not placed since the list changed
        std::uint64_t running = 0;
        std::uint64_t settings = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        bool operator==(const Placed&) const = default;
    };
    static Placed PlacedNow();

    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _cameraCanvases;
    Placed _placed;
};

}  // namespace Eng
