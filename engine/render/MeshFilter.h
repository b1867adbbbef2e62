#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Eng {

// The mesh a renderer on the same object draws; without one the renderer shows its local box.
// Meshes are made by code, so the filter keeps no fields.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace Eng
