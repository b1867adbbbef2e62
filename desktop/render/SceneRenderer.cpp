/*
 * Draws the 3D view of one camera from the live scene tree. Draw walks the loaded scenes with
 * Collect, which fills a flat list of instances and two lists of sort keys. UploadInstances sorts
 * the keys and copies the instances in that order into one buffer, and runs of matching keys then
 * become single instanced draws. Lit meshes go first and unlit quads after them. The lists are
 * refilled on each Draw, so indices into them hold for one call only.
 */
#include "desktop/render/SceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "desktop/render/CameraView.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Desktop {
namespace {

// The model matrix fills locations 3 to 6, one per column. Normals go through the inverse
// transpose, so that they stay perpendicular to the surface under uneven scale.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPos, 1.0));
    vNormal = transpose(inverse(mat3(iModel))) * aNormal;
    vColor = aColor * iColor;
}
)";

// Interpolation can shorten the normal, hence the normalize. A white surface facing the light gets
// 0.42 + 0.62 = 1.04 in red, which a normalised colour buffer clamps to 1; one facing away keeps
// the ambient share.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uAmbient;
out vec4 outColor;
void main() {
    float d = max(dot(normalize(vNormal), uToLight), 0.0);
    outColor = vec4(vColor.rgb * (uAmbient + uLight * d), vColor.a);
}
)";

// The quad's corners run from -0.5 to 0.5, so adding 0.5 gives 0 to 1 across iUV, whose xy is the
// offset and zw the extent. With (0, 0, 1, 1), the corner (-0.5, 0.5) samples (0, 1).
const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUV;
uniform mat4 uViewProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPos, 1.0));
    vUV = iUV.xy + (aPos.xy + 0.5) * iUV.zw;
    vColor = iColor;
}
)";

// Nearly transparent pixels are discarded because the pass writes depth: the empty border of a
// sprite would otherwise hide what is drawn behind it later.
const char* kUnlitFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUV) * vColor;
    if (outColor.a < 0.01) discard;
}
)";

// One sun from above and to the side, as a default scene has, and a soft fill.
const Eng::Vector3& ToLight() {
    // The rotated z axis is the way the light travels; the minus makes it point towards the light,
    // as the dot product in the lit shader needs.
    static const Eng::Vector3 toLight = -(Eng::Quaternion::Euler(50.0f, -30.0f, 0.0f) * Eng::Vector3(0, 0, 1));
    return toLight;
}
constexpr float kLight[3] = {0.62f, 0.62f, 0.6f};
constexpr float kAmbient[3] = {0.42f, 0.43f, 0.46f};
// A sprite of 50 x 200 pixels measures 0.5 x 2 units before the object's scale.
constexpr float kSpritePixelsPerUnit = 100.0f;

void ColorOf(const Eng::Color& c, float out[4]) { out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a; }

// Reduces a curve to one size: the middle of two constants, so 2 for 1 and 3, and the plain
// constant in other modes.
float SizeOf(const Eng::MinMaxCurve& c) {
    return c.mode == Eng::ParticleSystemCurveMode::TwoConstants ? (c.constantMin + c.constantMax) * 0.5f : c.constant;
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, FrameStats& stats) : _textures(textures), _stats(stats) {
    _litProgram = Gl::Program(kLitVertex, kLitFragment, "lit");
    _unlitProgram = Gl::Program(kUnlitVertex, kUnlitFragment, "unlit");
    if (_litProgram) {
        _litViewProjection = glGetUniformLocation(_litProgram, "uViewProjection");
        _litToLight = glGetUniformLocation(_litProgram, "uToLight");
        _litLight = glGetUniformLocation(_litProgram, "uLight");
        _litAmbient = glGetUniformLocation(_litProgram, "uAmbient");
    }
    // The sampler uTexture is not set here or in Draw and so stays 0, the unit Draw binds its
    // textures to.
    if (_unlitProgram) _unlitViewProjection = glGetUniformLocation(_unlitProgram, "uViewProjection");
    glGenBuffers(1, &_instanceVbo);
    _data.reserve(2048);
    _upload.reserve(2048);
    _meshKeys.reserve(2048);
    _quadKeys.reserve(256);
}

SceneRenderer::~SceneRenderer() {
    if (_instanceVbo) glDeleteBuffers(1, &_instanceVbo);
    if (_litProgram) glDeleteProgram(_litProgram);
    if (_unlitProgram) glDeleteProgram(_unlitProgram);
}

// Stores the instance and a key that refers to it by index, since _data may move as it grows. The
// material pointer serves only to group draws; the colour comes in separately.
void SceneRenderer::AddMesh(const GpuMesh* mesh, int subMesh, const void* material, const Mat4& model,
                            const float color[4]) {
    InstanceData& d = _data.emplace_back();
    std::memcpy(d.model, model.m, sizeof d.model);
    std::memcpy(d.color, color, sizeof d.color);
    d.uvRect[0] = d.uvRect[1] = 0.0f, d.uvRect[2] = d.uvRect[3] = 1.0f;
    _meshKeys.push_back({mesh, subMesh, material, static_cast<std::uint32_t>(_data.size() - 1)});
}

void SceneRenderer::AddQuad(GLuint texture, const Mat4& model, const float color[4]) {
    InstanceData& d = _data.emplace_back();
    std::memcpy(d.model, model.m, sizeof d.model);
    std::memcpy(d.color, color, sizeof d.color);
    d.uvRect[0] = d.uvRect[1] = 0.0f, d.uvRect[2] = d.uvRect[3] = 1.0f;
    _quadKeys.push_back({texture, static_cast<std::uint32_t>(_data.size() - 1)});
}

// Walks the tree depth first, composing local poses on the way down. An inactive object, or one
// holding a canvas, ends its whole branch.
void SceneRenderer::Collect(Eng::Transform* t, const Mat4& parent) {
    const Eng::SceneObject* object = t->sceneObject();
    if (!object->activeInHierarchy()) return;
    const Mat4 world = parent * Mat4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    const Eng::Renderer* renderer = nullptr;
    const Eng::MeshFilter* filter = nullptr;
    const Eng::ParticleSystem* particles = nullptr;
    for (int i = 0, n = object->componentCount(); i < n; ++i) {
        Eng::Component* c = object->GetComponentAt(i);
        if (auto* r = dynamic_cast<const Eng::Renderer*>(c)) {
            // The first renderer counts, whereas a later filter or particle system replaces an
            // earlier one.
            if (!renderer) renderer = r;
        } else if (auto* f = dynamic_cast<const Eng::MeshFilter*>(c)) {
            filter = f;
        } else if (auto* p = dynamic_cast<const Eng::ParticleSystem*>(c)) {
            particles = p;
        } else if (dynamic_cast<const Eng::Canvas*>(c)) {
            return;  // UI is drawn over the view, by the UI renderer
        }
    }
    float color[4];
    if (renderer && renderer->enabled && !renderer->isParticleSystem) {
        if (auto* sprite = dynamic_cast<const Eng::SpriteRenderer*>(renderer)) {
            const TextureCache::Texture& texture = _textures.Sprite(sprite->sprite);
            const Eng::Color tint = sprite->color * renderer->GetDrawnColor(Eng::Material::kMainColor);
            ColorOf(tint, color);
            const Eng::Vector3 size(texture.width / kSpritePixelsPerUnit, texture.height / kSpritePixelsPerUnit, 1.0f);
            AddQuad(texture.id, world * Mat4::TRS(Eng::Vector3::zero, Eng::Quaternion::identity, size), color);
        } else if (const GpuMesh* mesh = filter ? _meshes.Get(filter->sharedMesh) : nullptr) {
            // With 2 slots and 3 sub-meshes the third is skipped; with no slots at all, every
            // sub-mesh is drawn with a null material.
            const int slots = static_cast<int>(renderer->sharedMaterials.size());
            for (int s = 0; s < static_cast<int>(mesh->subMeshes.size()); ++s) {
                if (slots > 0 && s >= slots) break;  // a sub-mesh without a material is not drawn
                ColorOf(renderer->GetDrawnColor(Eng::Material::kMainColor, s), color);
                AddMesh(mesh, s, slots ? renderer->sharedMaterials[s].get() : nullptr, world, color);
            }
        } else {
            const Eng::Bounds& box = renderer->localBounds;
            const Eng::Vector3 size = box.size();
            if (size.x != 0.0f || size.y != 0.0f || size.z != 0.0f) {
                ColorOf(renderer->GetDrawnColor(Eng::Material::kMainColor), color);
                // The unit cube is scaled to the bounds and moved to their centre: for centre (0,
                // 1, 0) and size (2, 2, 2), its corner (0.5, 0.5, 0.5) lands on (1, 2, 1).
                AddMesh(&_meshes.box(), 0, renderer->sharedMaterial().get(),
                        world * Mat4::TRS(box.center, Eng::Quaternion::identity, size), color);
            }
        }
    }
    if (particles && particles->isActiveAndEnabled() && particles->isPlaying()) {
        const float size = SizeOf(particles->startSize);
        // A playing system is shown as one dot at its origin. Only the position comes from the
        // object: the camera's rotation turns the quad to the viewer, and the object's scale does
        // not change its size.
        const Eng::Vector3 at = world.TransformPoint(Eng::Vector3::zero);
        ColorOf(particles->startColor, color);
        AddQuad(_textures.dot().id, Mat4::TRS(at, _cameraRotation, Eng::Vector3(size, size, size)), color);
    }
    for (int i = 0, n = t->childCount(); i < n; ++i) Collect(t->GetChild(i), world);
}

void SceneRenderer::UploadInstances() {
    // Puts equal mesh, sub-mesh and material side by side: A, B, A becomes A, A, B and takes two
    // draws instead of three. The index breaks ties, because std::sort does not keep the order of
    // equals.
    std::sort(_meshKeys.begin(), _meshKeys.end(), [](const MeshKey& a, const MeshKey& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        if (a.material != b.material) return a.material < b.material;
        return a.index < b.index;
    });
    std::sort(_quadKeys.begin(), _quadKeys.end(), [](const QuadKey& a, const QuadKey& b) {
        return a.texture != b.texture ? a.texture < b.texture : a.index < b.index;
    });
    _upload.clear();
    // Meshes first, then quads: Draw looks for quad i at _meshKeys.size() + i.
    for (const MeshKey& k : _meshKeys) _upload.push_back(_data[k.index]);
    for (const QuadKey& k : _quadKeys) _upload.push_back(_data[k.index]);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const std::size_t bytes = _upload.size() * sizeof(InstanceData);
    // At least doubles when it grows: from 1000 bytes, a need of 1200 gives 2000 and a need of
    // 3000 gives 3000.
    if (bytes > _instanceCapacity) _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
    // Asking for new storage each time lets the driver keep the old one for draws still in flight
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _upload.data());
}

// OpenGL 3.3 draws have no base instance, so the attribute pointers are moved to the first
// instance instead. The bound vertex array records them, so the mesh's own must be bound before
// the call.
void SceneRenderer::BindInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    const std::size_t base = first * sizeof(InstanceData);
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(InstanceData, model) + i * 4 * sizeof(float)));
        glVertexAttribDivisor(3 + i, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(InstanceData, uvRect)));
    glVertexAttribDivisor(8, 1);
}

void SceneRenderer::Draw(const Eng::Camera& camera) {
    if (!ok()) return;
    _data.clear();
    _meshKeys.clear();
    _quadKeys.clear();
    // Collect reads this for the billboards, so it has to be set first.
    _cameraRotation = camera.transform()->rotation();
    if (Eng::Engine* engine = Eng::Engine::Current()) {
        auto collectScene = [&](const Eng::Scene* scene) {
            if (!scene || !scene->isLoaded()) return;
            for (int r = 0; r < scene->rootCount(); ++r) Collect(scene->GetRootAt(r)->transform(), Mat4());
        };
        for (int s = 0; s < engine->sceneCount(); ++s) collectScene(engine->GetSceneAt(s));
        collectScene(engine->dontDestroyOnLoadScene());
    }
    if (_data.empty()) return;
    UploadInstances();
    _stats.meshInstances += static_cast<int>(_meshKeys.size());
    _stats.quads += static_cast<int>(_quadKeys.size());

    const Mat4 viewProjection = ViewProjection(camera);
    Gl::Apply({.depthTest = true, .cullBackFaces = true});

    glUseProgram(_litProgram);
    glUniformMatrix4fv(_litViewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(_litToLight, ToLight().x, ToLight().y, ToLight().z);
    glUniform3fv(_litLight, 1, kLight);
    glUniform3fv(_litAmbient, 1, kAmbient);
    for (std::size_t i = 0; i < _meshKeys.size();) {
        std::size_t j = i + 1;
        const MeshKey& k = _meshKeys[i];
        while (j < _meshKeys.size() && _meshKeys[j].mesh == k.mesh && _meshKeys[j].subMesh == k.subMesh &&
               _meshKeys[j].material == k.material)
            ++j;
        const GpuMesh::Range range = k.mesh->subMeshes[k.subMesh];
        glBindVertexArray(k.mesh->vao);
        BindInstances(i);
        // The offset is in bytes: a range starting at index 6 begins at byte 24.
        glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<std::size_t>(range.first) * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(j - i));
        _stats.drawCalls++;
        i = j;
    }

    if (!_quadKeys.empty()) {
        glDisable(GL_CULL_FACE);  // sprites and billboards show both sides
        glUseProgram(_unlitProgram);
        glUniformMatrix4fv(_unlitViewProjection, 1, GL_FALSE, viewProjection.m);
        glActiveTexture(GL_TEXTURE0);
        const GpuMesh& quad = _meshes.quad();
        glBindVertexArray(quad.vao);
        const std::size_t offset = _meshKeys.size();
        for (std::size_t i = 0; i < _quadKeys.size();) {
            std::size_t j = i + 1;
            while (j < _quadKeys.size() && _quadKeys[j].texture == _quadKeys[i].texture) ++j;
            glBindTexture(GL_TEXTURE_2D, _quadKeys[i].texture);
            BindInstances(offset + i);
            glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(j - i));
            _stats.drawCalls++;
            i = j;
        }
    }
    // Unbound so that later attribute or index buffer calls cannot change a cached mesh's vertex
    // array.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

}  // namespace Desktop
