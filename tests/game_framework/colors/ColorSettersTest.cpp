/*
 * Checks three ways to recolour things: a property block on one material slot, the start colour of
 * a particle effect, and a controller that passes a colour to the setters below it. A setter picks
 * from its own palette by index, and the controller hands the same index to all of them, so one
 * number can mean a different colour on each object. The small subclasses fill in the protected
 * fields, so they must be given their palette and targets before SetColor is called.
 */
#include "game_framework/colors/ColorSetterController.h"
#include "game_framework/colors/MaterialPropertyBlockColorSetter.h"
#include "game_framework/colors/ParticleSystemMainColorSetter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

using namespace OrvikCore::Game;
using Eng::Color;

namespace {

// Paints one material slot of the given renderers through a property block, under the property
// name the tests read back. Set appends renderers, so calling it twice on one setter would keep
// the earlier ones.
struct BlockSetter : MaterialPropertyBlockColorSetter {
    BlockSetter& Set(std::vector<Color> colors, std::vector<Eng::Renderer*> renderers, int slot) {
        _colors = std::move(colors), _materialIndex = slot, _materialPropertyNameId = "_BaseColor";
        for (auto* r : renderers) _renderers.emplace_back(r);
        return *this;
    }
};

struct EffectSetter : ParticleSystemMainColorSetter {
    EffectSetter& Set(std::vector<Color> colors, Eng::ParticleSystem* p) {
        _colors = std::move(colors);
        _particleSystems.emplace_back(p);
        return *this;
    }
};

class ColorSettersTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

TEST_F(ColorSettersTest, APropertyBlockRecoloursOneSlotAndLeavesTheSharedMaterial) {
    auto shared = std::make_shared<Eng::Material>();
    shared->SetColor("_BaseColor", Color::white);
    auto* painted = Eng::SceneObject::Create("Painted")->AddComponent<Eng::Renderer>();
    auto* other = Eng::SceneObject::Create("Other")->AddComponent<Eng::Renderer>();
    // Both slots and the other renderer use the same material. A setter that wrote to the material
    // would therefore change all three, and the white checks below would fail.
    painted->sharedMaterials = {shared, shared};
    other->SetSharedMaterial(shared);
    Eng::MaterialPropertyBlock old;
    old.SetColor("_Gloss", Color::gray);
    // An override that is in place on slot 1 before the setter runs, so the test can tell whether
    // the slot's block is replaced or merged.
    painted->SetPropertyBlock(old, 1);

    auto* setter = painted->sceneObject()->AddComponent<BlockSetter>();
    setter->Set({Color::red, Color::green}, {painted}, 1);
    // Index 1 of red, green is green; the slot is 1 as well, but that comes from the last argument
    // of Set.
    setter->SetColor(1);
    EXPECT_EQ(painted->GetDrawnColor("_BaseColor", 1), Color::green);
    EXPECT_EQ(painted->GetDrawnColor("_BaseColor", 0), Color::white);
    EXPECT_EQ(other->GetDrawnColor("_BaseColor", 0), Color::white);
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::white);
    Eng::MaterialPropertyBlock now;
    painted->GetPropertyBlock(now, 1);
    EXPECT_FALSE(now.HasColor("_Gloss")) << "the slot's earlier overrides are dropped";
    // Two colours allow the indices 0 and 1; a larger one throws and does not fall back to another
    // colour.
    EXPECT_THROW(setter->SetColor(2), std::out_of_range);
}

TEST_F(ColorSettersTest, AnEffectTakesTheStartColourAndReplaysWithItsChildren) {
    Eng::SceneObject* o = Eng::SceneObject::Create("Sparks");
    auto* effect = o->AddComponent<Eng::ParticleSystem>();
    effect->duration = 2;
    auto* child = Eng::SceneObject::Create("Smoke", o->transform())->AddComponent<Eng::ParticleSystem>();
    child->duration = 2;
    // Both effects last 2 seconds and are now 1.5 seconds in, still running. A time of 0 after
    // SetColor can therefore come only from a restart.
    engine.Step(1.5);
    auto* setter = o->AddComponent<EffectSetter>();
    // Only the parent effect is handed over, so the child's restart has to come through the
    // parent.
    setter->Set({Color::blue}, effect);
    setter->SetColor(0);
    EXPECT_EQ(effect->startColor, Color::blue);
    EXPECT_TRUE(effect->isEmitting());
    EXPECT_EQ(effect->time(), 0);
    EXPECT_EQ(child->time(), 0) << "the child effect restarts too";
}

TEST_F(ColorSettersTest, TheControllerRecoloursEverySetterBelowItFromItsOwnPalette) {
    Eng::SceneObject* root = Eng::SceneObject::Create("Car");
    auto* body = Eng::SceneObject::Create("Body", root->transform())->AddComponent<Eng::Renderer>();
    auto* hidden = Eng::SceneObject::Create("Hidden", root->transform());
    auto* roof = Eng::SceneObject::Create("Roof", hidden->transform())->AddComponent<Eng::Renderer>();
    // The roof sits below an inactive object, so it is recoloured only if the controller also
    // collects setters from inactive branches.
    hidden->SetActive(false);
    body->sceneObject()->AddComponent<BlockSetter>()->Set({Color::red, Color::green, Color::blue}, {body}, 0);
    roof->sceneObject()->AddComponent<BlockSetter>()->Set({Color::black, Color::white, Color::yellow}, {roof}, 0);
    auto* controller = root->AddComponent<ColorSetterController>();

    engine.Step(0.1);  // its first frame applies entry 0
    EXPECT_EQ(body->GetDrawnColor("_BaseColor"), Color::red);
    EXPECT_EQ(roof->GetDrawnColor("_BaseColor"), Color::black);
    // The same index is blue in the body's palette and yellow in the roof's.
    controller->SetColor(2);
    EXPECT_EQ(controller->colorIndex(), 2);
    EXPECT_EQ(body->GetDrawnColor("_BaseColor"), Color::blue);
    EXPECT_EQ(roof->GetDrawnColor("_BaseColor"), Color::yellow);
    // A colour given directly bypasses the palettes; neither of them contains cyan.
    controller->SetColor(Color::cyan);
    EXPECT_EQ(roof->GetDrawnColor("_BaseColor"), Color::cyan);
    EXPECT_EQ(controller->setters().size(), 2u);
}

}  // namespace
