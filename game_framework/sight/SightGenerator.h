#pragma once

#include <memory>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class Collider;
class MeshFilter;
class Renderer;
}  // namespace Eng

namespace OrvikCore::Game {

// A field of view: a fan of iterations + 1 rays over apertureAngle degrees about the object's up
// axis, centred on its forward axis, each radius long. A ray that hits a collider on a hollowMask
// layer ends there; every collider the rays hit is reported. The fan is drawn by its own object
// "Sight", which stays at the world origin, since its vertices are world positions.
class SightGenerator : public Eng::Behaviour {
public:
    int iterations = 12;       // 1 to 100
    float apertureAngle = 45;  // 1 to 360
    float radius = 5;          // 1 to 100
    int hitMask = 0;
    int hollowMask = 0;
    std::shared_ptr<Eng::Material> material;

    // Rebuilds the fan; with a list, fills it with the colliders the rays hit, each once.
    void Generate(std::vector<Eng::Collider*>* gotInSight = nullptr);
    // Puts the material on the fan's renderer.
    void Validate();

    const std::shared_ptr<Eng::Mesh>& mesh() const { return _mesh; }
    Eng::MeshFilter* meshFilter() const { return _meshFilter.Get(); }
    Eng::Renderer* meshRenderer() const { return _meshRenderer.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Eng::Ref<Eng::MeshFilter> _meshFilter;
    Eng::Ref<Eng::Renderer> _meshRenderer;
    std::shared_ptr<Eng::Mesh> _mesh;
};

}  // namespace OrvikCore::Game
