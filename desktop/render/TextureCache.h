#pragma once

#include <string>
#include <unordered_map>

#include "desktop/render/Gl.h"

namespace Desktop {

// GPU textures of the sprites the game names by asset key (<assets>/<key>.png), loaded on first
// use and kept. A key without a readable file is warned about once and shows white.
class TextureCache {
public:
    struct Texture {
        GLuint id = 0;
        int width = 1;
        int height = 1;
    };

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture& white() const { return _white; }
    // A soft round dot, for particles.
    const Texture& dot() const { return _dot; }
    const Texture& Sprite(const std::string& key);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    Texture _white;
    Texture _dot;
    std::unordered_map<std::string, Texture, Hash, std::equal_to<>> _sprites;
};

// Uploads RGBA pixels, rows from the bottom, with linear filtering and clamped edges.
GLuint UploadTexture(const void* rgba, int width, int height);

}  // namespace Desktop
