#pragma once

#include <cstdint>
#include <vector>

#include "desktop/render/FontLibrary.h"
#include "desktop/render/FrameStats.h"
#include "desktop/render/Gl.h"
#include "desktop/render/Mat4.h"
#include "desktop/render/TextLayout.h"
#include "desktop/render/TextureCache.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Eng {
class Camera;
class Canvas;
class Image;
class Text;
class Transform;
}  // namespace Eng

namespace Desktop {

// Draws canvases over the 3D view, in sort order (camera and world canvases under the overlay
// ones): images (tint, sprite, fill), texts, canvas-group alpha, scroll views clipped to their
// viewports. Every element becomes triangles in one vertex buffer, drawn in as few calls as the
// texture changes allow.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, FontLibrary& fonts, FrameStats& stats);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    bool ok() const { return _program != 0; }

    // The canvases `camera` shows into a target of width x height pixels (bound, with its
    // viewport set): with a null camera every canvas, as the window shows them; else the overlay
    // canvases when it is the main camera and the canvases drawn through it.
    void Draw(const Eng::Camera* camera, int width, int height);

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
        float clip[4];
    };
    struct Batch {
        GLuint texture;
        int first, count;
    };
    // Maps an element's world points to target pixels.
    struct Projection {
        bool overlay = true;
        float scaleX = 1, scaleY = 1;  // screen pixels to target pixels
        Mat4 viewProjection;
        Eng::Rect viewport;
        Eng::Vector2 operator()(const Eng::Vector3& world) const;
    };
    struct Quad {
        Eng::Vector2 corner[4];  // bottom-left, top-left, top-right, bottom-right, in target pixels
        Eng::Vector2 At(float s, float t) const {
            return corner[0] + (corner[3] - corner[0]) * s + (corner[1] - corner[0]) * t;
        }
    };

    void DrawCanvas(Eng::Canvas& canvas, int width, int height);
    void Visit(Eng::Transform* t, float alpha, const float clip[4], const Eng::Transform* clipAt);
    bool QuadOf(Eng::Transform* t, Quad& quad) const;
    void AddImage(const Eng::Image& image, const Quad& quad, float alpha, const float clip[4]);
    void AddText(const Eng::Text& text, const Quad& quad, float alpha, const float clip[4]);
    void AddTriangle(GLuint texture, const Eng::Vector2 p[3], const Eng::Vector2 uv[3], std::uint32_t rgba,
                     const float clip[4]);
    void Flush(int width, int height);

    TextureCache& _textures;
    FontLibrary& _fonts;
    FrameStats& _stats;
    GLuint _program = 0, _vao = 0, _vbo = 0;
    GLint _projectionLocation = -1;
    std::size_t _vboCapacity = 0;
    Projection _projection;
    // The last font atlas text was drawn with: plain images join its batch through its white block.
    GLuint _fontTexture = 0;
    Eng::Vector2 _fontWhite;
    std::vector<Eng::Canvas*> _canvases;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<PlacedGlyph> _glyphs;
    TextLayout _layout;
};

}  // namespace Desktop
