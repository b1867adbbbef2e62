/*
 * Computes world boxes and resolves which colour a material slot shows. Overrides sit in a list
 * with at most one entry per index, where -1 stands for the whole renderer. SetPropertyBlock keeps
 * that list free of empty blocks, which is what lets HasPropertyBlock just test whether it has
 * entries. GetDrawnColor reads the list first and the shared materials last.
 */
#include "engine/render/Renderer.h"

#include "engine/data/ShapeFields.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace Eng {

ENG_REGISTER_TYPE(Renderer);
ENG_REGISTER_TYPE(SpriteRenderer);

Bounds Renderer::bounds() const {
    const Vector3 c = localBounds.center, e = localBounds.extents;
    // Starts as a point at the transformed centre, so the world origin is not drawn into the box.
    Bounds world(transform()->TransformPoint(c), Vector3::zero);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the sign per axis: 5 is binary 101, giving +x, -y, +z. All
        // eight corners are needed because rotation can make any of them the outermost; a cube
        // with extents 0.5 turned 45 degrees about y reaches about 0.707 along x and z.
        const Vector3 corner(c.x + (i & 1 ? e.x : -e.x), c.y + (i & 2 ? e.y : -e.y), c.z + (i & 4 ? e.z : -e.z));
        world.Encapsulate(transform()->TransformPoint(corner));
    }
    return world;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(material));
    else sharedMaterials.front() = std::move(material);
}

// Matches the index exactly and does not fall back to the renderer-wide entry. The pointer holds
// only until _blocks changes.
const MaterialPropertyBlock* Renderer::Block(int materialIndex) const {
    for (const SlotBlock& b : _blocks) {
        if (b.materialIndex == materialIndex) return &b.block;
    }
    return nullptr;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) materialIndex = -1;
    for (auto it = _blocks.begin(); it != _blocks.end(); ++it) {
        if (it->materialIndex != materialIndex) continue;
        // Erasing ends the iterator's validity, so the loop must return right after it.
        if (block.isEmpty()) _blocks.erase(it);
        else it->block = block;
        return;
    }
    if (!block.isEmpty()) _blocks.push_back({materialIndex, block});
}

// Replaces whatever the caller's block held. It is a copy, so edits take effect only once passed
// back to SetPropertyBlock.
void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    const MaterialPropertyBlock* found = Block(materialIndex < 0 ? -1 : materialIndex);
    block = found ? *found : MaterialPropertyBlock();
}

Color Renderer::GetDrawnColor(std::string_view property, int materialIndex) const {
    for (int slot : {materialIndex, -1}) {
        // HasColor is checked per property, so a slot block that overrides one colour still lets
        // the renderer-wide block supply another.
        if (const MaterialPropertyBlock* b = Block(slot); b && b->HasColor(property)) return b->GetColor(property);
    }
    if (materialIndex >= 0 && materialIndex < static_cast<int>(sharedMaterials.size()) && sharedMaterials[materialIndex])
        return sharedMaterials[materialIndex]->GetColor(property);
    return Color::white;
}

// Property blocks are not visited, so overrides do not travel with the fields.
void Renderer::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("localBounds", localBounds);
    v.Field("enabled", enabled);
    v.Field("isParticleSystem", isParticleSystem);
    v.Field("sharedMaterials", sharedMaterials);
}

void SpriteRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("sprite", sprite);
    v.Field("color", color);
}

}  // namespace Eng
