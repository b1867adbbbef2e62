/*
 * Stores triangle lists per sub-mesh and checks them against the vertices present at the time.
 * Each change made here raises the version. Vertices therefore go in before the triangles that use
 * them.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace Eng {

// A negative count is taken as 0, and the version grows even when the count stays the same.
void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
    ++_version;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : _subMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::SetTriangles(std::vector<int> indices) {
    // Going back to one empty list drops the other sub-meshes and makes index 0 exist even after a
    // count of 0.
    _subMeshes.assign(1, {});
    SetTriangles(std::move(indices), 0);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) throw std::out_of_range("Mesh sub-mesh index out of range");
    return _subMeshes[subMesh];
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) throw std::out_of_range("Mesh sub-mesh index out of range");
    if (indices.size() % 3 != 0) throw std::invalid_argument("Mesh triangle index count must be a multiple of 3");
    for (int i : indices)
        if (i < 0 || i >= vertexCount()) throw std::invalid_argument("Mesh triangle index past the vertices");
    // Stored only after every check has passed, so a throw leaves this sub-mesh's old list in
    // place. An empty list passes, since 0 is a multiple of 3.
    _subMeshes[subMesh] = std::move(indices);
    ++_version;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _tangents.clear();
    // Empties the lists but keeps their number, so the same sub-mesh indices stay valid.
    for (auto& s : _subMeshes) s.clear();
    ++_version;
}

Bounds Mesh::bounds() const {
    if (_vertices.empty()) return Bounds();
    // Starts at the first vertex rather than the origin: vertices at x 2 and 5 give a box from 2
    // to 5, not from 0.
    Bounds b(_vertices.front(), Vector3::zero);
    for (const Vector3& v : _vertices) b.Encapsulate(v);
    return b;
}

}  // namespace Eng
