/*
 * Checks which colour a Renderer draws with when a shared material, a block for the whole renderer
 * and a block for one slot compete. The slot's block wins, then the renderer's block, then the
 * material, which itself stays unchanged.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

using namespace Eng;

namespace {

TEST(RendererTest, PropertyBlocksOverrideTheSharedMaterialPerRendererAndSlot) {
    Engine engine;
    auto shared = std::make_shared<Material>();
    shared->SetColor(Color::white);
    auto* a = SceneObject::Create("A")->AddComponent<Renderer>();
    auto* b = SceneObject::Create("B")->AddComponent<Renderer>();
    a->sharedMaterials = {shared, shared};
    b->SetSharedMaterial(shared);

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red);
    a->SetPropertyBlock(block, 1);
    EXPECT_EQ(a->GetDrawnColor("_Color", 1), Color::red);
    EXPECT_EQ(a->GetDrawnColor("_Color", 0), Color::white);
    EXPECT_EQ(b->GetDrawnColor("_Color", 0), Color::white);
    EXPECT_EQ(shared->color(), Color::white);

    // The block is reused after being set on slot 1. That slot still draws red below, so the
    // renderer does not follow later edits to the caller's block.
    block.Clear();
    block.SetColor("_Color", Color::blue);
    a->SetPropertyBlock(block);  // every slot, under the slot's own block
    EXPECT_EQ(a->GetDrawnColor("_Color", 0), Color::blue);
    EXPECT_EQ(a->GetDrawnColor("_Color", 1), Color::red);

    MaterialPropertyBlock read;
    a->GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor("_Color"), Color::red);
    // An empty block removes the slot's override, and the renderer-wide blue shows through again.
    a->SetPropertyBlock(MaterialPropertyBlock(), 1);
    a->GetPropertyBlock(read, 1);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(a->GetDrawnColor("_Color", 1), Color::blue);
}

}  // namespace
