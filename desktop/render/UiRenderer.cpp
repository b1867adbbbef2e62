/*
 * Draws UI canvases as textured triangles in target pixels. Draw picks and sorts the canvases; for
 * each one, the projection is set up, the transform tree is walked parent first, and images and
 * texts are turned into vertices, which Flush then uploads and draws. The vertex list, batch list
 * and projection belong to the canvas being drawn and are set anew for the next. There is no depth
 * test, so the order in which triangles are added decides what covers what.
 */
#include "desktop/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "desktop/render/CameraView.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace Desktop {
namespace {

// The clip rectangle travels with each vertex, so a change of clip does not need a new draw call.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
flat out vec4 vClip;
void main() {
    gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
    vClip = aClip;
}
)";

// gl_FragCoord counts window pixels from the lower left, so vClip must be in target pixels, not
// canvas units.
const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
flat in vec4 vClip;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    if (gl_FragCoord.x < vClip.x || gl_FragCoord.y < vClip.y || gl_FragCoord.x > vClip.z || gl_FragCoord.y > vClip.w)
        discard;
    outColor = texture(uTexture, vUV) * vColor;
}
)";

// Wide enough to discard nothing, and to give way to the first real rectangle when the two are
// intersected.
constexpr float kNoClip[4] = {-1e9f, -1e9f, 1e9f, 1e9f};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Red goes in the lowest byte, the order AddTriangle unpacks. Opaque red at alpha 0.5 gives
// 0x800000FF.
std::uint32_t Pack(const Eng::Color& c, float alpha) {
    return static_cast<std::uint32_t>(Byte(c.r)) | static_cast<std::uint32_t>(Byte(c.g)) << 8 |
           static_cast<std::uint32_t>(Byte(c.b)) << 16 | static_cast<std::uint32_t>(Byte(c.a * alpha)) << 24;
}

// Point on the edge of the unit square around (0.5, 0.5), `degrees` clockwise from the top.
Eng::Vector2 RadialEdge(float degrees) {
    const float r = degrees * Eng::Mathf::Deg2Rad;
    const float dx = std::sin(r), dy = std::cos(r);
    // Dividing by the larger component stretches the direction until it meets a side: 45 degrees
    // gives (1, 1), 90 gives (1, 0.5).
    const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * k, 0.5f + dy * k};
}

// Overlay canvases sort above all others, then the render order decides. Equal canvases give false
// both ways, which lets Draw keep their registration order.
bool Below(const Eng::Canvas* a, const Eng::Canvas* b) {
    const bool aOverlay = a->renderMode() == Eng::RenderMode::ScreenSpaceOverlay;
    const bool bOverlay = b->renderMode() == Eng::RenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay) return bOverlay;
    return a->renderOrder() < b->renderOrder();
}

}  // namespace

// Overlay corners are in screen units and need only scaling to the target; others go through the
// camera into its viewport.
Eng::Vector2 UiRenderer::Projection::operator()(const Eng::Vector3& world) const {
    if (overlay) return {world.x * scaleX, world.y * scaleY};
    return ClipToPixels(viewProjection * Eng::Vector4(world.x, world.y, world.z, 1.0f), viewport);
}

UiRenderer::UiRenderer(TextureCache& textures, FontLibrary& fonts, FrameStats& stats)
    : _textures(textures), _fonts(fonts), _stats(stats) {
    _program = Gl::Program(kVertex, kFragment, "ui");
    if (!_program) return;
    _projectionLocation = glGetUniformLocation(_program, "uProjection");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    // The vertex array remembers these attribute settings together with the buffer bound here, so
    // Flush can refill the buffer without repeating them.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // The four colour bytes are read as one attribute starting at `r`, so they must stay adjacent
    // in Vertex. Normalising turns 255 into 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, clip)));
    glBindVertexArray(0);
    _vertices.reserve(4096);
    _batches.reserve(64);
    _canvases.reserve(16);
}

UiRenderer::~UiRenderer() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

// Without a camera, every active root canvas is drawn. With one, only the canvases seen through it
// are, and overlay canvases go with the main camera. Canvases that are not roots are skipped, as
// Visit walks child transforms whatever components they carry.
void UiRenderer::Draw(const Eng::Camera* camera, int width, int height) {
    if (!ok()) return;
    _canvases.clear();
    const Eng::Camera* main = Eng::Camera::main();
    for (Eng::Canvas* canvas : Eng::UISystem::Instance().canvases()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (camera) {
            // A camera-space canvas with no camera of its own counts as overlay. DrawCanvas
            // repeats this test, and the two must agree or a canvas is chosen for one camera and
            // projected for another.
            const bool overlay = canvas->renderMode() == Eng::RenderMode::ScreenSpaceOverlay ||
                                 (canvas->renderMode() == Eng::RenderMode::ScreenSpaceCamera && !canvas->worldCamera());
            const Eng::Camera* through = overlay ? nullptr : canvas->worldCamera() ? canvas->worldCamera() : main;
            if (overlay ? camera != main : through != camera) continue;
        }
        // Insertion keeps registration order among equals and needs no memory.
        auto at = _canvases.end();
        while (at != _canvases.begin() && Below(canvas, *(at - 1))) --at;
        _canvases.insert(at, canvas);
    }
    for (Eng::Canvas* canvas : _canvases) DrawCanvas(*canvas, width, height);
}

void UiRenderer::DrawCanvas(Eng::Canvas& canvas, int width, int height) {
    _vertices.clear();
    _batches.clear();
    const bool overlay = canvas.renderMode() == Eng::RenderMode::ScreenSpaceOverlay ||
                         (canvas.renderMode() == Eng::RenderMode::ScreenSpaceCamera && !canvas.worldCamera());
    _projection.overlay = overlay;
    // The target may differ in size from the screen: 1920 pixels on a 960-wide screen gives a
    // scale of 2.
    _projection.scaleX = static_cast<float>(width) / static_cast<float>(Eng::Screen::width());
    _projection.scaleY = static_cast<float>(height) / static_cast<float>(Eng::Screen::height());
    if (!overlay) {
        const Eng::Camera* through = canvas.worldCamera() ? canvas.worldCamera() : Eng::Camera::main();
        if (!through) return;
        _projection.viewProjection = ViewProjection(*through);
        const Eng::Rect r = through->pixelRect();
        // A camera with its own target texture has its pixel rectangle used as it is; otherwise
        // the rectangle is in screen units and is scaled like the overlay.
        const float sx = through->targetTexture ? 1.0f : _projection.scaleX;
        const float sy = through->targetTexture ? 1.0f : _projection.scaleY;
        _projection.viewport = Eng::Rect(r.x * sx, r.y * sy, r.width * sx, r.height * sy);
    }
    Visit(canvas.transform(), 1.0f, kNoClip, nullptr);
    Flush(width, height);
}

// Returns false and leaves `quad` untouched when the transform has no rectangle. Corner 0 is the
// origin, corner 1 lies up from it and corner 3 to the right; AddText relies on this order.
bool UiRenderer::QuadOf(Eng::Transform* t, Quad& quad) const {
    auto* rt = dynamic_cast<Eng::RectTransform*>(t);
    if (!rt) return false;
    std::array<Eng::Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    for (int i = 0; i < 4; ++i) quad.corner[i] = _projection(corners[i]);
    return true;
}

// Draws an object before its children, so children cover it. `clipAt` is a clip still waiting: a
// scroll rect names its view, and clipping starts only when the walk reaches that transform.
// Alpha, clip and `clipAt` are passed down per call, so siblings do not affect each other.
void UiRenderer::Visit(Eng::Transform* t, float alpha, const float clipIn[4], const Eng::Transform* clipAt) {
    const Eng::SceneObject* object = t->sceneObject();
    if (!object->activeInHierarchy()) return;
    const Eng::Graphic* graphic = nullptr;
    // All components are read before anything is drawn, so a canvas group listed after the graphic
    // still fades it. Only the first graphic counts, even if it is disabled.
    for (int i = 0, n = object->componentCount(); i < n; ++i) {
        Eng::Component* c = object->GetComponentAt(i);
        if (auto* group = dynamic_cast<Eng::CanvasGroup*>(c); group && group->isActiveAndEnabled()) {
            // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; a group that ignores its
            // parents starts again from its own alpha.
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        } else if (auto* g = dynamic_cast<Eng::Graphic*>(c); g && !graphic) {
            graphic = g;
        } else if (auto* scroll = dynamic_cast<Eng::ScrollRect*>(c); scroll && scroll->isActiveAndEnabled()) {
            clipAt = scroll->viewRect();
        }
    }
    if (alpha <= 0.002f) return;  // nothing below shows
    float clip[4] = {clipIn[0], clipIn[1], clipIn[2], clipIn[3]};
    Quad quad;
    const bool hasQuad = (graphic || t == clipAt) && QuadOf(t, quad);
    if (t == clipAt && hasQuad) {
        // The clip is the upright box around the projected corners, so a rotated view clips to its
        // bounds.
        float x0 = quad.corner[0].x, y0 = quad.corner[0].y, x1 = x0, y1 = y0;
        for (const Eng::Vector2& p : quad.corner) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Intersecting keeps outer clips in force: 0 to 100 with 50 to 150 leaves 50 to 100. If
        // nothing overlaps, the minimum exceeds the maximum and the shader discards every
        // fragment.
        clip[0] = std::max(clip[0], x0), clip[1] = std::max(clip[1], y0);
        clip[2] = std::min(clip[2], x1), clip[3] = std::min(clip[3], y1);
        clipAt = nullptr;
    }
    // An alpha of 0.002 is about half a step of an 8-bit channel. Graphics that are neither image
    // nor text add no triangles, but their children are still visited.
    if (graphic && hasQuad && graphic->isActiveAndEnabled() && graphic->color.a * alpha > 0.002f) {
        if (auto* image = dynamic_cast<const Eng::Image*>(graphic)) AddImage(*image, quad, alpha, clip);
        else if (auto* text = dynamic_cast<const Eng::Text*>(graphic)) AddText(*text, quad, alpha, clip);
    }
    for (int i = 0, n = t->childCount(); i < n; ++i) Visit(t->GetChild(i), alpha, clip, clipAt);
}

void UiRenderer::AddTriangle(GLuint texture, const Eng::Vector2 p[3], const Eng::Vector2 uv[3], std::uint32_t rgba,
                             const float clip[4]) {
    // Only the latest batch can grow. Joining an earlier one with the same texture would change
    // the drawing order, so textures A, B, A make three batches.
    if (_batches.empty() || _batches.back().texture != texture)
        _batches.push_back({texture, static_cast<int>(_vertices.size()), 0});
    for (int i = 0; i < 3; ++i) {
        Vertex v{p[i].x,
                 p[i].y,
                 uv[i].x,
                 uv[i].y,
                 static_cast<std::uint8_t>(rgba),
                 static_cast<std::uint8_t>(rgba >> 8),
                 static_cast<std::uint8_t>(rgba >> 16),
                 static_cast<std::uint8_t>(rgba >> 24),
                 {clip[0], clip[1], clip[2], clip[3]}};
        _vertices.push_back(v);
    }
    _batches.back().count += 3;
}

void UiRenderer::AddImage(const Eng::Image& image, const Quad& quad, float alpha, const float clip[4]) {
    GLuint texture = _textures.Sprite(image.sprite).id;
    // A plain image in the middle of text is drawn with the text's atlas rather than break its batch.
    const bool plain = texture == _textures.white().id;
    if (plain && !_batches.empty() && _batches.back().texture == _fontTexture) texture = _fontTexture;
    // All corners then sample the single atlas point `_fontWhite`. AddText sets it together with
    // `_fontTexture`, and the two must stay a pair.
    const bool viaFont = plain && texture == _fontTexture;
    const std::uint32_t rgba = Pack(image.color, alpha);
    // Corners of the part shown, in the image's own 0..1 square.
    auto square = [&](Eng::Vector2 a, Eng::Vector2 b, Eng::Vector2 c) {
        const Eng::Vector2 p[3] = {quad.At(a.x, a.y), quad.At(b.x, b.y), quad.At(c.x, c.y)};
        // The same coordinates give both place and texture position, so a partly filled image is
        // cut off rather than squeezed.
        const Eng::Vector2 uv[3] = {viaFont ? _fontWhite : a, viaFont ? _fontWhite : b, viaFont ? _fontWhite : c};
        AddTriangle(texture, p, uv, rgba, clip);
    };
    // An image that is not of the filled type passes as a full horizontal fill and ends up as the
    // plain quad below.
    float fill = 1.0f;
    auto method = Eng::Image::FillMethod::Horizontal;
    if (image.type == Eng::Image::Type::Filled) {
        fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        method = image.fillMethod;
        if (fill <= 0.0f) return;
    }
    _stats.uiQuads++;
    // Draws a fan around the centre, clockwise from the top, with an extra point at each corner of
    // the square it passes. A fill of 0.5 ends at 180 degrees and passes 45 and 135, giving three
    // triangles. A full circle skips this and is drawn as two.
    if (method == Eng::Image::FillMethod::Radial360 && fill < 1.0f) {
        const Eng::Vector2 centre(0.5f, 0.5f);
        const float end = fill * 360.0f;
        Eng::Vector2 last = RadialEdge(0.0f);
        for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
            if (corner >= end) break;
            const Eng::Vector2 next = RadialEdge(corner);
            square(centre, last, next);
            last = next;
        }
        square(centre, last, RadialEdge(end));
        return;
    }
    // A horizontal fill of 0.25 gives sx 0.25 and sy 1, the left quarter. Radial fills arrive here
    // only when full, so both stay 1.
    const float sx = method == Eng::Image::FillMethod::Horizontal ? fill : 1.0f;
    const float sy = method == Eng::Image::FillMethod::Vertical ? fill : 1.0f;
    square({0, 0}, {0, sy}, {sx, sy});
    square({0, 0}, {sx, sy}, {sx, 0});
}

// Lays the text out in an upright rectangle of target pixels, then maps each glyph along the
// quad's own edges, so the text follows a rotated rectangle.
void UiRenderer::AddText(const Eng::Text& text, const Quad& quad, float alpha, const float clip[4]) {
    if (text.text.empty() || text.fontSize <= 0) return;
    const Eng::Vector2 right = quad.corner[3] - quad.corner[0], up = quad.corner[1] - quad.corner[0];
    const float widthPx = right.magnitude(), heightPx = up.magnitude();
    const Eng::Rect rect = static_cast<const Eng::RectTransform*>(text.transform())->rect();
    // These lengths are divisors below.
    if (widthPx <= 0.0f || heightPx <= 0.0f || rect.height <= 0.0f) return;
    TextStyle style;
    // Converts the font size from canvas units to pixels: size 14 in a rectangle 50 units high
    // that covers 100 pixels becomes 28.
    style.pixelSize = text.fontSize * heightPx / rect.height;
    style.lineSpacing = text.lineSpacing;
    style.alignment = text.alignment;
    style.horizontalOverflow = text.horizontalOverflow;
    style.verticalOverflow = text.verticalOverflow;
    const FontLibrary::Baked font = _fonts.Get(text.font, style.pixelSize);
    if (!font.texture) return;
    // Remembered so that AddImage can join plain images to this text's batch.
    _fontTexture = font.texture;
    _fontWhite = Eng::Vector2(font.atlas->whiteU(), font.atlas->whiteV());
    _layout.Lay(*font.atlas, text.text, style, widthPx, heightPx, _glyphs);
    const Eng::Vector2 ex = right / widthPx, ey = up / heightPx;
    const std::uint32_t rgba = Pack(text.color, alpha);
    for (const PlacedGlyph& g : _glyphs) {
        // Glyph positions count from the lower-left corner, so corner 0 is the origin and `ex` and
        // `ey` are steps of one pixel.
        auto at = [&](float x, float y) { return quad.corner[0] + ex * x + ey * y; };
        const Eng::Vector2 bl = at(g.x0, g.y0), tl = at(g.x0, g.y1), tr = at(g.x1, g.y1), br = at(g.x1, g.y0);
        const Eng::Vector2 a[3] = {bl, tl, tr}, b[3] = {bl, tr, br};
        const Eng::Vector2 ua[3] = {{g.u0, g.v0}, {g.u0, g.v1}, {g.u1, g.v1}};
        const Eng::Vector2 ub[3] = {{g.u0, g.v0}, {g.u1, g.v1}, {g.u1, g.v0}};
        AddTriangle(font.texture, a, ua, rgba, clip);
        AddTriangle(font.texture, b, ub, rgba, clip);
        _stats.uiQuads++;
    }
}

void UiRenderer::Flush(int width, int height) {
    if (_vertices.empty()) return;
    glUseProgram(_program);
    const Mat4 projection = Mat4::Pixels(static_cast<float>(width), static_cast<float>(height));
    glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, projection.m);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const std::size_t bytes = _vertices.size() * sizeof(Vertex);
    // Capacity at least doubles when it grows: from 1000 bytes, a need of 1200 gives 2000, and
    // 3000 gives 3000. Both branches ask for new storage, so the driver need not wait for draws
    // still reading the last canvas's vertices.
    if (bytes > _vboCapacity) {
        _vboCapacity = std::max(bytes, _vboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboCapacity), nullptr, GL_STREAM_DRAW);
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboCapacity), nullptr, GL_STREAM_DRAW);  // orphan
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    // Projected quads may wind either way, so culling could drop mirrored ones.
    Gl::Apply({.depthTest = false, .cullBackFaces = false});
    glActiveTexture(GL_TEXTURE0);
    // Batches must be drawn in the order they were added, since later ones cover earlier ones.
    for (const Batch& batch : _batches) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        _stats.drawCalls++;
    }
    glBindVertexArray(0);
}

}  // namespace Desktop
