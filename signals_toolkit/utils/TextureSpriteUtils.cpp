#include "signals_toolkit/utils/TextureSpriteUtils.h"

#include <filesystem>

#include "engine/services/FileIO.h"

namespace OrvikCore::Tools {

std::shared_ptr<Eng::Texture2D> TextureSpriteUtils::LoadTexturePNG(std::string_view filePath) {
    const std::filesystem::path path(filePath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::string error;
    const std::optional<std::string> bytes = Eng::FileIO::ReadAll(path, error);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Eng::Texture2D>(2, 2);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    if (!texture->LoadImage({data, bytes->size()})) return nullptr;
    return texture;
}

std::shared_ptr<Eng::Sprite> TextureSpriteUtils::LoadSpritePNG(std::string_view filePath) {
    std::shared_ptr<Eng::Texture2D> texture = LoadTexturePNG(filePath);
    if (!texture) return nullptr;
    const Eng::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Eng::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

}  // namespace OrvikCore::Tools
