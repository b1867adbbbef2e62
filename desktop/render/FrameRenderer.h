#pragma once

#include <memory>

#include "desktop/render/FontLibrary.h"
#include "desktop/render/FrameStats.h"
#include "desktop/render/Gl.h"
#include "desktop/render/SceneRenderer.h"
#include "desktop/render/TextureCache.h"
#include "desktop/render/UiRenderer.h"
#include "engine/render/Graphics.h"

namespace Eng {
class Camera;
class RenderTexture;
}  // namespace Eng

namespace Desktop {

// What the window shows, drawn with OpenGL 3.3 from the engine's state: every enabled camera in
// depth order (its viewport cleared to its background colour, then the 3D view), then every
// canvas over them. It is the engine's render backend too: a camera rendered into a target
// texture shows its view and its canvases (the overlay canvases when it is the main camera),
// read back into the texture's pixels. Needs a current GL context for its whole life.
class FrameRenderer final : public Eng::IRenderBackend {
public:
    FrameRenderer();
    ~FrameRenderer() override;
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    // False when the shaders did not build (logged); nothing is drawn then.
    bool ok() const { return _scene.ok() && _ui.ok(); }

    // The whole frame into the window's framebuffer of width x height pixels.
    void DrawWindow(int width, int height);
    void Render(Eng::Camera& camera) override;

    // The last DrawWindow or Render.
    const FrameStats& stats() const { return _stats; }

private:
    void DrawCamera(const Eng::Camera& camera, int width, int height, bool fromScreen);
    void EnsureTarget(int width, int height);

    FrameStats _stats;
    TextureCache _textures;
    FontLibrary _fonts;
    SceneRenderer _scene;
    UiRenderer _ui;
    std::vector<Eng::Camera*> _cameras;
    GLuint _fbo = 0, _color = 0, _depth = 0;
    int _targetWidth = 0, _targetHeight = 0;
};

}  // namespace Desktop
