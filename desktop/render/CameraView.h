#pragma once

#include "desktop/render/Mat4.h"
#include "engine/math/Rect.h"

namespace Eng {
class Camera;
}

namespace Desktop {

// World to clip space through the camera, with its own aspect.
Mat4 ViewProjection(const Eng::Camera& camera);

// A clip-space point to pixels of the viewport.
inline Eng::Vector2 ClipToPixels(const Eng::Vector4& clip, const Eng::Rect& viewport) {
    const float w = clip.w != 0.0f ? clip.w : 1e-7f;
    return {viewport.x + (clip.x / w * 0.5f + 0.5f) * viewport.width,
            viewport.y + (clip.y / w * 0.5f + 0.5f) * viewport.height};
}

}  // namespace Desktop
