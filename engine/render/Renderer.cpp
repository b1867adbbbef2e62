#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace Eng {

Bounds Renderer::bounds() const {
    const Vector3 c = localBounds.center, e = localBounds.extents;
    Bounds world(transform()->TransformPoint(c), Vector3::zero);
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(c.x + (i & 1 ? e.x : -e.x), c.y + (i & 2 ? e.y : -e.y), c.z + (i & 4 ? e.z : -e.z));
        world.Encapsulate(transform()->TransformPoint(corner));
    }
    return world;
}

}  // namespace Eng
