#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Eng {

// Geometry for a mesh renderer: vertex channels and triangle index lists, one per sub-mesh.
// Channels other than the positions are either empty or one entry per vertex.
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<Vector4>& tangents() const { return _tangents; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    void SetVertices(std::vector<Vector3> v) { _vertices = std::move(v), ++_version; }
    void SetNormals(std::vector<Vector3> v) { _normals = std::move(v), ++_version; }
    void SetUVs(std::vector<Vector2> v) { _uv = std::move(v), ++_version; }
    void SetColors(std::vector<Color> v) { _colors = std::move(v), ++_version; }
    void SetTangents(std::vector<Vector4> v) { _tangents = std::move(v), ++_version; }
    // Grows with every change, so a renderer knows when to upload the mesh again.
    std::uint64_t version() const { return _version; }

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Grows with empty index lists or drops the last ones.
    void SetSubMeshCount(int count);
    // Every sub-mesh's indices, in sub-mesh order.
    std::vector<int> triangles() const;
    // One sub-mesh holding all of them.
    void SetTriangles(std::vector<int> indices);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Throws std::out_of_range for a sub-mesh that does not exist, std::invalid_argument for an
    // index count that is no multiple of 3 or an index past the vertices.
    void SetTriangles(std::vector<int> indices, int subMesh);

    void Clear();
    // The box around the vertices (an empty box for none).
    Bounds bounds() const;

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<Vector4> _tangents;
    std::vector<std::vector<int>> _subMeshes{1};
    std::uint64_t _version = 0;
};

}  // namespace Eng
