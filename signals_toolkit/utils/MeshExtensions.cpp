/*
 * Builds a separate mesh from another's vertex channels and triangles, and paints a mesh in one
 * colour.
 */
#include "signals_toolkit/utils/MeshExtensions.h"

namespace OrvikCore::Tools {

std::shared_ptr<Eng::Mesh> MeshExtensions::Clone(const Eng::Mesh& mesh, bool withSubMeshes) {
    auto clone = std::make_shared<Eng::Mesh>();
    clone->name = "Clone";
    clone->SetVertices(mesh.vertices());
    clone->SetNormals(mesh.normals());
    clone->SetUVs(mesh.uv());
    clone->SetColors(mesh.colors());
    clone->SetTangents(mesh.tangents());
    if (withSubMeshes) {
        // The count comes first, so that each index has a sub-mesh to receive its triangles.
        clone->SetSubMeshCount(mesh.subMeshCount());
        for (int i = 0; i < mesh.subMeshCount(); ++i) clone->SetTriangles(mesh.GetTriangles(i), i);
    } else {
        clone->SetTriangles(mesh.triangles());
    }
    return clone;
}

void MeshExtensions::SetVertexColor(Eng::Mesh& mesh, const Eng::Color& color) {
    // Colours are per vertex, so the list needs exactly one entry for each; any earlier colours
    // are replaced.
    mesh.SetColors(std::vector<Eng::Color>(mesh.vertices().size(), color));
}

}  // namespace OrvikCore::Tools
