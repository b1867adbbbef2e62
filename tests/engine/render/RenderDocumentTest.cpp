/*
 * Checks that renderer and particle fields written in a JSON document reach the components, both
 * on the loaded object and on its clone. The test writes the Lamp document as an asset, then
 * passes its path and a list of typed checks to ExpectLoadedAndCloned. Each check names an object
 * by its path below the root and looks at one component there.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/data/DataTestSupport.h"

namespace {

using namespace Eng;
using DataTest::Check;

class RenderDocumentTest : public DataTest::EngineAssetsFixture {};

// The effect does not play on waking, so the clone's values stay as loaded.
constexpr const char* kLamp = R"({"objects": [{"name": "Lamp",
    "components": [{"type": "Renderer", "fields": {"localBounds": {"center": [0, 1, 0], "extents": [0.5, 1, 0.5]},
                                                   "enabled": false}}],
    "children": [
        {"name": "Glow", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "fx/glow", "color": "#FFFF00"}}]},
        {"name": "Sparks", "components": [
            {"type": "Renderer", "fields": {"isParticleSystem": true}},
            {"type": "ParticleSystem", "fields": {"duration": 2, "loop": true, "startLifetime": 0.5,
                                                  "startColor": [1, 0.5, 0], "playOnAwake": false,
                                                  "startSize": {"mode": "TwoConstants", "constantMin": 0.1,
                                                                "constantMax": 0.3},
                                                  "stopAction": "Destroy"}}]}]}]})";

TEST_F(RenderDocumentTest, RenderersAndEffectsKeepTheirFieldsWhenLoadedAndCloned) {
    // The document has to be stored before the next call, which finds it by this same path.
    Write("templates/Lamp", kLamp);
    DataTest::ExpectLoadedAndCloned("templates/Lamp", {
        Check<Renderer>("", [](Renderer& r, SceneObject&) {
            EXPECT_EQ(r.localBounds.center, Vector3(0, 1, 0));
            EXPECT_EQ(r.localBounds.extents, Vector3(0.5f, 1, 0.5f));
            EXPECT_FALSE(r.enabled);
            // The document leaves this field out on the root, so its default must hold; Sparks
            // sets it to true.
            EXPECT_FALSE(r.isParticleSystem);
            // The box follows the object: two units tall, standing on its origin.
            EXPECT_EQ(r.bounds().min().y, r.transform()->position().y);
        }),
        Check<SpriteRenderer>("Glow", [](SpriteRenderer& r, SceneObject&) {
            EXPECT_EQ(r.sprite, "fx/glow");
            // Six hex digits carry no alpha, so it becomes 1; the three-number startColor below is
            // filled in the same way.
            EXPECT_EQ(r.color, Color(1, 1, 0, 1));
        }),
        Check<Renderer>("Sparks", [](Renderer& r, SceneObject&) { EXPECT_TRUE(r.isParticleSystem); }),
        Check<ParticleSystem>("Sparks", [](ParticleSystem& p, SceneObject&) {
            EXPECT_FLOAT_EQ(p.duration, 2);
            EXPECT_TRUE(p.loop);
            EXPECT_FLOAT_EQ(p.startLifetime, 0.5f);
            EXPECT_EQ(p.startColor, Color(1, 0.5f, 0, 1));
            EXPECT_FALSE(p.playOnAwake);
            // Enum fields are written by name in the document, here the mode and below it the stop
            // action.
            EXPECT_EQ(p.startSize.mode, ParticleSystemCurveMode::TwoConstants);
            EXPECT_FLOAT_EQ(p.startSize.constantMin, 0.1f);
            EXPECT_FLOAT_EQ(p.startSize.constantMax, 0.3f);
            EXPECT_EQ(p.stopAction, ParticleSystemStopAction::Destroy);
            EXPECT_FALSE(p.isPlaying());
        }),
    });
}

}  // namespace
