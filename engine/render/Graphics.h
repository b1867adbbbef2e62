#pragma once

namespace Eng {

class Camera;

// Draws cameras. The desktop front end plugs its renderer in; headless runs have none.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // Renders the camera's view into its target texture, or into the window without one.
    virtual void Render(Camera& camera) = 0;
};

// Where camera renders go. Without a backend a render leaves its target as it was.
// The front end plugs its own in for as long as it lives, so there is nothing to reset.
class Graphics {
public:
    static IRenderBackend* backend();
    // The backend removes itself (null) before it dies.
    static void SetBackend(IRenderBackend* backend);
};

}  // namespace Eng
