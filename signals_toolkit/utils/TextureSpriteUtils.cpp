/*
 * Saves a camera's picture as a PNG file and loads PNG files back as textures or sprites. Saving
 * goes from a temporary render target to a CPU texture, then to encoded bytes and the file; the
 * camera and the active target are switched over on the way and set again before the end. Loading
 * reports failure by a null result, which LoadSpritePNG passes on.
 */
#include "signals_toolkit/utils/TextureSpriteUtils.h"

#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"
#include "engine/services/FileIO.h"

namespace OrvikCore::Tools {

bool TextureSpriteUtils::Save(Eng::Camera& camera, const std::shared_ptr<Eng::RenderTexture>& renderTarget,
                              std::string_view path) {
    const int width = renderTarget ? renderTarget->width() : Eng::Screen::width();
    const int height = renderTarget ? renderTarget->height() : Eng::Screen::height();
    const int depth = renderTarget ? renderTarget->depth() : 24;
    const int antiAliasing = renderTarget ? renderTarget->antiAliasing : 1;
    std::shared_ptr<Eng::RenderTexture> temporary = Eng::RenderTexture::GetTemporary(
        width, height, depth, Eng::RenderTextureFormat::ARGB32, Eng::RenderTextureReadWrite::sRGB, antiAliasing);
    camera.targetTexture = temporary;
    camera.Render();
    // ReadPixels takes its pixels from the active render target, so the temporary one must be
    // active by then.
    Eng::RenderTexture::SetActive(temporary.get());
    auto texture = std::make_unique<Eng::Texture2D>(width, height);
    texture->ReadPixels(Eng::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    texture.reset();
    std::string error;
    // An empty encoding stops here, so the file on disk is not replaced by nothing; the error text
    // then stays empty, and the message below names the encoding instead.
    const bool written =
        !png.empty() && Eng::FileIO::WriteAtomically(std::filesystem::path(path),
                                                     {reinterpret_cast<const char*>(png.data()), png.size()}, false, error);
    if (!written)
        Eng::Debug::LogError("Could not save \"" + std::string(path) +
                             "\": " + (png.empty() ? std::string("PNG encoding failed") : error));
    // Reached after a failed write as well, since that does not return early. The camera and the
    // active target must both let go of the temporary target before it is released.
    camera.targetTexture = renderTarget;
    camera.Render();
    Eng::RenderTexture::SetActive(renderTarget.get());
    Eng::RenderTexture::ReleaseTemporary(temporary);
    return written;
}

std::shared_ptr<Eng::Texture2D> TextureSpriteUtils::LoadTexturePNG(std::string_view filePath) {
    const std::filesystem::path path(filePath);
    std::error_code ec;
    // The error_code overload reports a path that cannot be examined as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::string error;
    const std::optional<std::string> bytes = Eng::FileIO::ReadAll(path, error);
    if (!bytes) return nullptr;
    // The 2 by 2 size is only a starting value; LoadSpritePNG asks for the dimensions after
    // decoding.
    auto texture = std::make_shared<Eng::Texture2D>(2, 2);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    if (!texture->LoadImage({data, bytes->size()})) return nullptr;
    return texture;
}

std::shared_ptr<Eng::Sprite> TextureSpriteUtils::LoadSpritePNG(std::string_view filePath) {
    std::shared_ptr<Eng::Texture2D> texture = LoadTexturePNG(filePath);
    if (!texture) return nullptr;
    // The size has to be read before the next line moves the texture pointer away.
    const Eng::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Eng::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

}  // namespace OrvikCore::Tools
