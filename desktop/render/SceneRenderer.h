#pragma once

#include <cstdint>
#include <vector>

#include "desktop/render/FrameStats.h"
#include "desktop/render/Gl.h"
#include "desktop/render/Mat4.h"
#include "desktop/render/MeshCache.h"
#include "desktop/render/TextureCache.h"

namespace Eng {
class Camera;
class Transform;
}  // namespace Eng

namespace Desktop {

// The 3D view through one camera: every active renderer of every loaded scene, meshes where a
// mesh filter gives one, else the renderer's local box, lit by one directional light and ambient
// light, in the colours GetDrawnColor gives; sprite renderers as textured quads; running particle
// effects as billboards in their start colour and size. Instances are sorted by mesh and material
// (by texture for quads) and each run is one instanced draw call.
class SceneRenderer {
public:
    SceneRenderer(TextureCache& textures, FrameStats& stats);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool ok() const { return _litProgram && _unlitProgram; }

    // Into the bound target's current viewport, depth-tested.
    void Draw(const Eng::Camera& camera);
    void EndFrame() { _meshes.EndFrame(); }

private:
    struct InstanceData {
        float model[16];
        float color[4];
        float uvRect[4];  // offset and size in the texture
    };
    struct MeshKey {
        const GpuMesh* mesh;
        int subMesh;
        const void* material;
        std::uint32_t index;  // into _data
    };
    struct QuadKey {
        GLuint texture;
        std::uint32_t index;
    };

    void Collect(Eng::Transform* t, const Mat4& parent);
    void AddMesh(const GpuMesh* mesh, int subMesh, const void* material, const Mat4& model, const float color[4]);
    void AddQuad(GLuint texture, const Mat4& model, const float color[4]);
    void UploadInstances();
    void BindInstances(std::size_t first);

    TextureCache& _textures;
    FrameStats& _stats;
    MeshCache _meshes;
    GLuint _litProgram = 0, _unlitProgram = 0, _instanceVbo = 0;
    GLint _litViewProjection = -1, _litToLight = -1, _litLight = -1, _litAmbient = -1, _unlitViewProjection = -1;
    std::size_t _instanceCapacity = 0;
    Eng::Quaternion _cameraRotation;

    std::vector<InstanceData> _data;
    std::vector<MeshKey> _meshKeys;
    std::vector<QuadKey> _quadKeys;
    std::vector<InstanceData> _upload;
};

}  // namespace Desktop
