#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace Eng {

// What a drawn object occupies: the box of its mesh in its own space. The core draws nothing;
// bounds utilities and culling-style queries read the world box.
class Renderer : public Component {
public:
    Bounds localBounds;
    bool enabled = true;
    // Particle-effect renderers are left out of some measurements.
    bool isParticleSystem = false;

    // The axis-aligned world box around the transformed local box (scale included).
    Bounds bounds() const;
};

}  // namespace Eng
