/*
 * Keeps a CPU-side pixel grid and moves it to and from PNG data and the active render target. Rows
 * are stored from the bottom up, so pixel (x, y) sits at y * width + x, while PNG files run from
 * the top down. Both PNG directions flip rows through a negative stride, and copying from a render
 * target needs no flip because it uses the same order.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Eng {

Texture2D::Texture2D(int width, int height)
    : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("Texture pixel out of range");
    // In a texture 4 wide, pixel (1, 2) is entry 2 * 4 + 1 = 9. The cast widens y before the
    // multiplication.
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("Texture pixel out of range");
    _pixels[static_cast<std::size_t>(y) * _width + x] = c;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // The count must match width times height exactly; otherwise nothing changes, since this call
    // cannot resize the texture.
    if (pixels.size() != _pixels.size()) return false;
    _pixels = std::move(pixels);
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    png_image image;
    // libpng's simplified API expects a zeroed structure with the version set before its first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return false;
    }
    // Set after the header is read and before the stride is taken: it asks for four 8-bit channels
    // whatever the file holds, and the stride macro depends on it. An image 3 pixels wide then has
    // rows of 12 bytes.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The decoder writes raw bytes straight into the Color32 array, so each element must be
    // exactly four bytes.
    static_assert(sizeof(Color32) == 4);
    // A negative stride writes the file's top row last, so row 0 ends up at the bottom.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // Size and pixels change together, and only after a full decode, so a failed load keeps the
    // old image.
    _width = w;
    _height = h;
    _pixels = std::move(pixels);
    return true;
}

// Copies a block of the active render target to (destX, destY) without resizing this texture.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* from = RenderTexture::active();
    if (!from) {
        Debug::LogError("ReadPixels needs an active render target.");
        return;
    }
    // The rectangle is rounded to whole pixels, halves away from zero, so 2.5 becomes 3.
    const int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
    const int sw = static_cast<int>(std::lround(source.width)), sh = static_cast<int>(std::lround(source.height));
    for (int row = 0; row < sh; ++row) {
        const int fromY = sy + row, toY = destY + row;
        if (fromY < 0 || fromY >= from->height() || toY < 0 || toY >= _height) continue;
        for (int col = 0; col < sw; ++col) {
            const int fromX = sx + col, toX = destX + col;
            // Pixels outside either image are skipped one by one and keep their old value. Copying
            // 4 columns to destX 6 in a texture 8 wide writes columns 6 and 7 and drops the other
            // two.
            if (fromX < 0 || fromX >= from->width() || toX < 0 || toX >= _width) continue;
            _pixels[static_cast<std::size_t>(toY) * _width + toX] =
                from->pixels()[static_cast<std::size_t>(fromY) * from->width() + fromX];
        }
    }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    // Reads the buffer from its last row to its first, so the file starts with the top row.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    // A first pass finds the size needed and a second one writes. An empty result means that
    // either pass failed.
    if (!png_image_write_get_memory_size(image, size, 0, _pixels.data(), stride, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, _pixels.data(), stride, nullptr)) return {};
    // The write reports the bytes it really used, so the buffer is cut to that length.
    out.resize(size);
    return out;
}

// The rectangle and pivot are stored as given, without fitting them to the texture.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot) {
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    return sprite;
}

}  // namespace Eng
