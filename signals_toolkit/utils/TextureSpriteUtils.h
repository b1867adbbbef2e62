#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace OrvikCore::Tools {

class TextureSpriteUtils {
public:
    // None when the file does not exist or is not a readable PNG image.
    static std::shared_ptr<Eng::Texture2D> LoadTexturePNG(std::string_view filePath);
    // The whole texture, pivot in the middle; none when the texture cannot be loaded.
    static std::shared_ptr<Eng::Sprite> LoadSpritePNG(std::string_view filePath);
};

}  // namespace OrvikCore::Tools
