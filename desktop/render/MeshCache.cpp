/*
 * Keeps GPU copies of meshes, all in one vertex layout. Get checks a cached copy against its
 * source and, when it is stale, gathers vertices and indices and sends them through Upload, which
 * the built-in box and quad use too. EndFrame drops copies whose mesh has died. Building,
 * refreshing and destroying copies all issue GL calls, so the context must be current throughout.
 */
#include "desktop/render/MeshCache.h"

#include <array>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace Desktop {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
};

void Upload(GpuMesh& gpu, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    // The GL names are made once; a later upload replaces the contents and keeps the names.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

Eng::Vector3 Cross(const Eng::Vector3& a, const Eng::Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Faces wind clockwise seen from outside, as the engine's meshes do.
void BuildBox(GpuMesh& gpu) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const std::array<Eng::Vector3, 6> normals = {Eng::Vector3(1, 0, 0),  Eng::Vector3(-1, 0, 0), Eng::Vector3(0, 1, 0),
                                                 Eng::Vector3(0, -1, 0), Eng::Vector3(0, 0, 1),  Eng::Vector3(0, 0, -1)};
    for (const Eng::Vector3& n : normals) {
        // u is one axis of the face and v = u x n the other, an order that makes the corners below
        // run clockwise seen from outside. For n = (0, 0, -1), u is +x and v is +y, which gives
        // the corners of BuildQuad.
        const Eng::Vector3 u = n.x != 0 ? Eng::Vector3(0, 1, 0) : n.y != 0 ? Eng::Vector3(0, 0, 1) : Eng::Vector3(1, 0, 0);
        const Eng::Vector3 v = Cross(u, n);
        // Each face has its own four vertices, since a corner shared by three faces could not hold
        // three normals.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const auto& [a, b] : {std::pair{-1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}}) {
            const Eng::Vector3 p = (n + u * a + v * b) * 0.5f;
            vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {1, 1, 1, 1}});
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    Upload(gpu, vertices, indices);
    gpu.subMeshes = {{0, static_cast<int>(indices.size())}};
}

void BuildQuad(GpuMesh& gpu) {
    const std::vector<Vertex> vertices = {{{-0.5f, -0.5f, 0}, {0, 0, -1}, {1, 1, 1, 1}},
                                          {{-0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1, 1, 1}},
                                          {{0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1, 1, 1}},
                                          {{0.5f, -0.5f, 0}, {0, 0, -1}, {1, 1, 1, 1}}};
    const std::vector<std::uint32_t> indices = {0, 1, 2, 0, 2, 3};
    Upload(gpu, vertices, indices);
    gpu.subMeshes = {{0, 6}};
}

}  // namespace

GpuMesh::~GpuMesh() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
}

MeshCache::MeshCache() {
    BuildBox(_box);
    BuildQuad(_quad);
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<Eng::Mesh>& mesh) {
    if (!mesh || mesh->vertexCount() == 0) return nullptr;
    // The key is a bare address, which a new mesh may reuse after an old one died. Comparing the
    // locked weak pointer below tells the two apart.
    std::unique_ptr<GpuMesh>& slot = _meshes[mesh.get()];
    if (slot && slot->source.lock() == mesh && slot->version == mesh->version()) return slot.get();
    if (!slot) slot = std::make_unique<GpuMesh>();

    const auto& positions = mesh->vertices();
    const auto& normals = mesh->normals();
    const auto& colors = mesh->colors();
    std::vector<Vertex> vertices(positions.size());
    std::vector<Eng::Vector3> smooth;
    if (normals.size() != positions.size()) {
        // Without normals, each vertex takes the average of its faces'.
        smooth.assign(positions.size(), Eng::Vector3::zero);
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const std::vector<int>& tri = mesh->GetTriangles(s);
            // A trailing group of fewer than three indices is ignored.
            for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
                const Eng::Vector3 n =
                    Cross(positions[tri[i + 1]] - positions[tri[i]], positions[tri[i + 2]] - positions[tri[i]]);
                // n is not normalised and its length is twice the triangle's area, so large faces
                // weigh more in the average.
                for (int k = 0; k < 3; ++k) smooth[tri[i + k]] += n;
            }
        }
        // Clockwise seen from outside: the cross product of the edges points out.
        for (Eng::Vector3& n : smooth) n = n.normalized();
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Eng::Vector3& p = positions[i];
        const Eng::Vector3 n = smooth.empty() ? normals[i] : smooth[i];
        // Colours count only when there is one per vertex; otherwise white leaves the instance
        // colour unchanged in the shader.
        const Eng::Color c = colors.size() == positions.size() ? colors[i] : Eng::Color(1, 1, 1, 1);
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}};
    }
    std::vector<std::uint32_t> indices;
    slot->subMeshes.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const std::vector<int>& tri = mesh->GetTriangles(s);
        // Sub-meshes of 6 and 3 indices become {0, 6} and {6, 3}. An empty one gets a range too,
        // so that positions still match the material slots.
        slot->subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(tri.size())});
        indices.insert(indices.end(), tri.begin(), tri.end());
    }
    // Version and source are not recorded here, so the next call examines the mesh again.
    if (indices.empty()) return nullptr;
    Upload(*slot, vertices, indices);
    slot->version = mesh->version();
    slot->source = mesh;
    return slot.get();
}

void MeshCache::EndFrame() {
    // 299 calls return here and the 300th sweeps.
    if (++_framesToPrune < 300) return;
    _framesToPrune = 0;
    std::erase_if(_meshes, [](const auto& entry) { return entry.second->source.expired(); });
}

}  // namespace Desktop
