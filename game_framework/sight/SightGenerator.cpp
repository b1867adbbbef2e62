/*
 * Builds a field-of-view mesh by casting a fan of rays and joining their ends to the origin. Awake
 * creates the separate object with the mesh and renderer, and Generate then refills that same mesh
 * on each call, so it must run again after the owner moves or turns.
 */
#include "game_framework/sight/SightGenerator.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SightGenerator);

void SightGenerator::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("iterations", iterations);
    v.Field("apertureAngle", apertureAngle);
    v.Field("radius", radius);
    v.Field("hitMask", hitMask);
    v.Field("hollowMask", hollowMask);
    v.Field("material", material);
}

void SightGenerator::Awake() {
    Eng::SceneObject* sight = Eng::SceneObject::Create("Sight", *sceneObject()->scene());
    _mesh = std::make_shared<Eng::Mesh>();
    _mesh->name = "Sight";
    _meshFilter = sight->AddComponent<Eng::MeshFilter>();
    _meshFilter->sharedMesh = _mesh;
    _meshRenderer = sight->AddComponent<Eng::Renderer>();
    _meshRenderer->SetSharedMaterial(material);
}

void SightGenerator::Validate() {
    // The reference is empty before Awake, so an early call does nothing; Awake then applies the
    // material itself.
    if (Eng::Renderer* renderer = _meshRenderer.Get()) renderer->SetSharedMaterial(material);
}

void SightGenerator::Generate(std::vector<Eng::Collider*>* gotInSight) {
    // Cleared before the mesh check, so a call made before Awake returns an empty list rather than
    // old colliders.
    if (gotInSight) gotInSight->clear();
    if (!_mesh) return;
    _mesh->Clear();
    const Eng::Transform* own = transform();
    const Eng::Vector3 origin = own->position();
    const Eng::Vector3 forward = own->forward();
    const Eng::Vector3 up = own->up();
    // At least one step keeps the division below valid: iterations of 0 gives two rays and one
    // triangle.
    const int count = std::max(iterations, 1);
    std::vector<Eng::Vector3> vertices{origin};
    std::vector<int> triangles;
    for (int i = 0; i <= count; ++i) {
        // With 45 degrees and 12 steps the rays are 3.75 apart: i = 0 gives -22.5, i = 6 gives 0
        // and i = 12 gives 22.5.
        const float angle = apertureAngle / static_cast<float>(count) * static_cast<float>(i) - apertureAngle / 2.0f;
        const Eng::Vector3 direction = Eng::Quaternion::AngleAxis(angle, up) * forward;
        float length = radius;
        Eng::RaycastHit hit;
        // hitMask decides what a ray can hit, so a layer set only in hollowMask has no effect.
        if (Eng::Physics::Raycast(origin, direction, hit, radius, hitMask)) {
            if (gotInSight && std::find(gotInSight->begin(), gotInSight->end(), hit.collider) == gotInSight->end())
                gotInSight->push_back(hit.collider);
            // Other hit colliders are reported too, but the fan is drawn through them at full
            // radius.
            if (Eng::LayerMasks::Contains(hollowMask, hit.collider->sceneObject()->layer())) length = hit.distance;
        }
        vertices.push_back(origin + direction * length);
        // Vertex 0 is the origin and ray i ends at vertex i + 1, so the first triangle, at i = 1,
        // is 0, 1, 2.
        if (i >= 1) triangles.insert(triangles.end(), {0, i, i + 1});
    }
    std::vector<Eng::Vector2> uv;
    uv.reserve(vertices.size());
    // Offsets on the world X and Z axes, from -1 to 1, with the origin at (0, 0). This must run
    // before the vertices are moved into the mesh.
    for (const Eng::Vector3& v : vertices) uv.emplace_back((v.x - origin.x) / radius, (v.z - origin.z) / radius);
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetTriangles(std::move(triangles));
    _mesh->SetUVs(std::move(uv));
    // The mesh's bounds serve as they are, since the vertices are already in the space of the
    // "Sight" object.
    if (Eng::Renderer* renderer = _meshRenderer.Get()) renderer->localBounds = _mesh->bounds();
}

}  // namespace OrvikCore::Game
