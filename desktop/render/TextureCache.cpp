/*
 * Makes and owns the OpenGL textures that sprites and particles are drawn with, so a GL context
 * must be current when the cache is built, used and destroyed. Sprites are uploaded at their first
 * lookup and stay in the map until the destructor. A key whose image fails to load shares the
 * white texture's id.
 */
#include "desktop/render/TextureCache.h"

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/render/Texture2D.h"

namespace Desktop {

// The caller owns the returned name, and the texture stays bound on the active unit.
GLuint UploadTexture(const void* rgba, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is uploaded, so the default mipmapped filter would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

TextureCache::TextureCache() {
    const Eng::Color32 white{255, 255, 255, 255};
    _white.id = UploadTexture(&white, 1, 1);
    constexpr int kDot = 32;
    std::vector<Eng::Color32> dot(kDot * kDot);
    for (int y = 0; y < kDot; ++y) {
        for (int x = 0; x < kDot; ++x) {
            const float dx = (x + 0.5f) / kDot * 2.0f - 1.0f, dy = (y + 0.5f) / kDot * 2.0f - 1.0f;
            const float edge = 1.0f - std::sqrt(dx * dx + dy * dy);
            // Opaque over the inner three quarters of the radius, then fading: at distance 0.9,
            // `edge` is 0.1 and alpha 0.4, stored as 102.
            const float a = edge <= 0.0f ? 0.0f : std::fmin(1.0f, edge * 4.0f);
            dot[y * kDot + x] = {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))};
        }
    }
    _dot = {UploadTexture(dot.data(), kDot, kDot), kDot, kDot};
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white.id);
    glDeleteTextures(1, &_dot.id);
    for (auto& [key, texture] : _sprites) {
        // Failed keys hold the white id, which is already deleted above.
        if (texture.id != _white.id) glDeleteTextures(1, &texture.id);
    }
}

const TextureCache::Texture& TextureCache::Sprite(const std::string& key) {
    if (key.empty()) return _white;
    if (auto it = _sprites.find(key); it != _sprites.end()) return it->second;
    // Through the asset store, so that a mounted folder (a test suite's) serves its own pictures.
    const std::shared_ptr<Eng::Texture2D> image = Eng::Assets::LoadTexture(key);
    Texture texture = _white;
    if (image) {
        texture = {UploadTexture(image->GetPixels32().data(), image->width(), image->height()), image->width(),
                   image->height()};
    } else {
        Eng::Debug::LogWarning("Sprite \"" + key + "\" has no readable image at " +
                               (Eng::Assets::Root() / (key + ".png")).string() + "; it shows white.");
    }
    // Storing the fallback too stops repeated loads. References into the map survive rehashing, so
    // the result stays valid as long as the cache.
    return _sprites.emplace(key, texture).first->second;
}

}  // namespace Desktop
