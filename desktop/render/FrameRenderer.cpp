/*
 * Draws whole frames, to the window or into a camera's target texture, by running the scene
 * renderer for a camera and the UI renderer after it. DrawWindow orders the cameras that have no
 * target and draws them in turn; Render handles one camera on request and copies a target's pixels
 * back to the CPU. Both go through DrawCamera and share the GL state, so framebuffer, viewport and
 * depth mask are set again before they are relied on.
 */
#include "desktop/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/RenderTexture.h"

namespace Desktop {

// The renderers take references to the textures, fonts and statistics, which the class therefore
// declares before them.
FrameRenderer::FrameRenderer() : _scene(_textures, _stats), _ui(_textures, _fonts, _stats) {
    _cameras.reserve(8);
    Eng::Graphics::SetBackend(this);
}

FrameRenderer::~FrameRenderer() {
    // Another backend may have been installed since, and that one must stay.
    if (Eng::Graphics::backend() == this) Eng::Graphics::SetBackend(nullptr);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_color) glDeleteRenderbuffers(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
}

void FrameRenderer::DrawCamera(const Eng::Camera& camera, int width, int height, bool fromScreen) {
    Eng::Rect r = camera.pixelRect();
    if (fromScreen) {
        // The window's framebuffer may be larger than the screen the game sees (high-DPI).
        const float sx = static_cast<float>(width) / Eng::Screen::width();
        const float sy = static_cast<float>(height) / Eng::Screen::height();
        // With a screen 1280 wide on a framebuffer 2560 wide, sx is 2 and a rect at x 640 starts
        // at pixel 1280.
        r = Eng::Rect(r.x * sx, r.y * sy, r.width * sx, r.height * sy);
    }
    const GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so the scissor box keeps it from wiping the views of other
    // cameras.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Eng::Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    _scene.Draw(camera);
}

void FrameRenderer::DrawWindow(int width, int height) {
    _stats.Clear();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ok()) return;
    _cameras.clear();
    for (Eng::Camera* c : Eng::Camera::allCameras()) {
        if (!c->isActiveAndEnabled() || c->targetTexture) continue;
        // By depth, keeping the order of equals, without memory of its own.
        auto at = _cameras.end();
        while (at != _cameras.begin() && c->depth < (*(at - 1))->depth) --at;
        // Cameras arriving with depths 1, 0, 1 are drawn as 0, 1, 1, the two equal ones as they
        // came.
        _cameras.insert(at, c);
    }
    for (const Eng::Camera* c : _cameras) DrawCamera(*c, width, height, true);
    // DrawCamera leaves the last camera's viewport set, while the UI spans the whole window.
    glViewport(0, 0, width, height);
    _ui.Draw(nullptr, width, height);
    _scene.EndFrame();
}

void FrameRenderer::EnsureTarget(int width, int height) {
    // The buffers are kept between calls and reallocated only for another size. This return binds
    // nothing, so the caller binds _fbo itself.
    if (_fbo && width == _targetWidth && height == _targetHeight) return;
    if (!_fbo) {
        glGenFramebuffers(1, &_fbo);
        glGenRenderbuffers(1, &_color);
        glGenRenderbuffers(1, &_depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    _targetWidth = width, _targetHeight = height;
}

void FrameRenderer::Render(Eng::Camera& camera) {
    _stats.Clear();
    Eng::RenderTexture* target = camera.targetTexture.get();
    if (!target) {
        // Into the window's back buffer, where the next frame draws over it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (ok()) DrawCamera(camera, Eng::Screen::width(), Eng::Screen::height(), true);
        return;
    }
    const int width = target->width(), height = target->height();
    EnsureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    // The camera's rect may cover only part of the target; the rest would keep pixels of an
    // earlier render.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (ok()) {
        DrawCamera(camera, width, height, false);
        glViewport(0, 0, width, height);
        _ui.Draw(&camera, width, height);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Both keep rows from the bottom.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, target->pixelsForWriting().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Desktop
