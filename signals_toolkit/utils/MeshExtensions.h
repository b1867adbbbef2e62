#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace OrvikCore::Tools {

class MeshExtensions {
public:
    // A new mesh named "Clone" with the vertex channels copied; with withSubMeshes the sub-meshes
    // stay apart, otherwise all triangles form one.
    static std::shared_ptr<Eng::Mesh> Clone(const Eng::Mesh& mesh, bool withSubMeshes);
    static void SetVertexColor(Eng::Mesh& mesh, const Eng::Color& color);
};

}  // namespace OrvikCore::Tools
