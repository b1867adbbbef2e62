#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace Eng {
class Camera;
class RenderTexture;
}  // namespace Eng

namespace OrvikCore::Tools {

class TextureSpriteUtils {
public:
    // Renders the camera once into a temporary target of renderTarget's size and depth (the
    // screen's when it is null), writes that image to `path` as PNG (replacing the file), then
    // points the camera back at renderTarget, renders once more and makes renderTarget the active
    // one. False when the file could not be written (logged).
    static bool Save(Eng::Camera& camera, const std::shared_ptr<Eng::RenderTexture>& renderTarget, std::string_view path);
    // None when the file does not exist or is not a readable PNG image.
    static std::shared_ptr<Eng::Texture2D> LoadTexturePNG(std::string_view filePath);
    // The whole texture, pivot in the middle; none when the texture cannot be loaded.
    static std::shared_ptr<Eng::Sprite> LoadSpritePNG(std::string_view filePath);
};

}  // namespace OrvikCore::Tools
