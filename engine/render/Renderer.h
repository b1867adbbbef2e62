#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Eng {

// What a drawn object occupies and how it is drawn: the box of its mesh in its own space and its
// materials, one per material slot. The core draws nothing; bounds utilities and culling-style
// queries read the world box, tools read the materials.
class Renderer : public Component {
public:
    Bounds localBounds;
    bool enabled = true;
    // Particle-effect renderers are left out of some measurements.
    bool isParticleSystem = false;
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    // The axis-aligned world box around the transformed local box (scale included).
    Bounds bounds() const;

    // The first slot's material; setting it replaces that slot (making it when there is none).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // Overrides for every slot (materialIndex -1) or for one slot; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = -1);
    // Copies the overrides of that slot (-1: those for every slot) into block; empty when none.
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex = -1) const;
    bool HasPropertyBlock() const { return !_blocks.empty(); }
    // The colour the slot shows: its block's override, else the renderer-wide one, else the
    // material's.
    Color GetDrawnColor(std::string_view property, int materialIndex = 0) const;

    void Fields(FieldVisitor& v) override;

private:
    struct SlotBlock {
        int materialIndex;
        MaterialPropertyBlock block;
    };
    const MaterialPropertyBlock* Block(int materialIndex) const;
    std::vector<SlotBlock> _blocks;
};

// A renderer of one sprite (by asset key), tinted.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color = Color::white;

    void Fields(FieldVisitor& v) override;
};

}  // namespace Eng
