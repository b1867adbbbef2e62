#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "desktop/render/Gl.h"

namespace Eng {
class Mesh;
}

namespace Desktop {

// A mesh on the GPU: positions (0), normals (1) and colours (2) in one buffer, every sub-mesh's
// triangles in one index buffer.
struct GpuMesh {
    struct Range {
        int first;  // index
        int count;
    };
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<Range> subMeshes;
    std::uint64_t version = 0;
    std::weak_ptr<Eng::Mesh> source;

    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
};

// The built-in box and quad, and the game's meshes uploaded on first use and again after they
// change (Mesh::version). Meshes that are gone are let go every few hundred frames.
class MeshCache {
public:
    MeshCache();
    const GpuMesh& box() const { return _box; }    // the unit cube around the origin
    const GpuMesh& quad() const { return _quad; }  // the unit square in the xy plane, facing -z
    // Null for a mesh without triangles.
    const GpuMesh* Get(const std::shared_ptr<Eng::Mesh>& mesh);
    void EndFrame();

private:
    std::unordered_map<const Eng::Mesh*, std::unique_ptr<GpuMesh>> _meshes;
    GpuMesh _box;
    GpuMesh _quad;
    int _framesToPrune = 0;
};

}  // namespace Desktop
