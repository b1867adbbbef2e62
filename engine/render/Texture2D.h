#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Eng {

// A colour with 8-bit channels, as pixels are stored.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// An image in memory, 32-bit RGBA. Pixel (0, 0) is the lower-left corner, rows go up.
class Texture2D {
public:
    Texture2D(int width, int height);

    std::string name;
    int width() const { return _width; }
    int height() const { return _height; }

    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    // Row after row from the bottom.
    const std::vector<Color32>& GetPixels32() const { return _pixels; }
    // False (nothing changed) unless there is one pixel per texel.
    bool SetPixels32(std::vector<Color32> pixels);

    // Replaces size and pixels with the decoded PNG image. False, leaving the texture as it was,
    // when the bytes are not a readable PNG.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // Copies the source rectangle of the active render target's pixels to (destX, destY), both
    // from the lower-left corner; what falls outside either image is left out. Without an active
    // target it logs an error and changes nothing.
    void ReadPixels(const Rect& source, int destX, int destY);
    // The pixels live in memory only, so there is nothing to upload.
    void Apply() {}

    // The PNG file of the pixels; empty when encoding failed.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    int _width;
    int _height;
    std::vector<Color32> _pixels;
};

// A part of a texture shown as a picture, with the pivot in 0..1 of that part.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot);

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    Rect rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }

private:
    Sprite() = default;
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
};

}  // namespace Eng
