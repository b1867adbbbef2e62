#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Eng {

enum class RenderTextureFormat { ARGB32 };
enum class RenderTextureReadWrite { Default, Linear, sRGB };

// An off-screen target a camera renders into. The engine draws nothing itself: the renderer of
// the front end (see Graphics) fills `pixels()` when a camera with this target renders, and
// Texture2D::ReadPixels reads them back from the active target.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::sRGB);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }
    RenderTextureReadWrite readWrite() const { return _readWrite; }
    int antiAliasing = 1;

    // What the last render left, row after row from the bottom; transparent black until then.
    const std::vector<Color32>& pixels() const { return _pixels; }
    // For renderers: exactly width x height pixels.
    std::vector<Color32>& pixelsForWriting() { return _pixels; }

    // The target pixels are read from (null: the screen). A target that dies stops being active.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                       RenderTextureReadWrite readWrite, int antiAliasing);
    // Lets the temporary target go (the holder's pointer is emptied).
    static void ReleaseTemporary(std::shared_ptr<RenderTexture>& target);

private:
    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    RenderTextureReadWrite _readWrite;
    std::vector<Color32> _pixels;
};

}  // namespace Eng
