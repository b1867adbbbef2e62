/*
 * Checks that a camera described in a JSON template keeps its settings when loaded and when
 * cloned, and that the template itself is never taken for the main camera. Both tests first write
 * the same rig into the fixture's assets and then read it back by the same path.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/data/DataTestSupport.h"

namespace {

using namespace Eng;

class CameraDocumentTest : public DataTest::EngineAssetsFixture {};

constexpr const char* kRig = R"({"objects": [{"name": "Rig", "tag": "MainCamera", "components": [
    {"type": "Camera", "fields": {"orthographic": true, "fieldOfView": 40, "orthographicSize": 7.5,
                                  "nearClipPlane": 0.5, "farClipPlane": 300,
                                  "rect": {"x": 0.25, "y": 0, "width": 0.5, "height": 1},
                                  "backgroundColor": "#102030", "depth": -1}}]}]})";

TEST_F(CameraDocumentTest, ACameraKeepsItsProjectionWhenLoadedAndCloned) {
    Write("templates/Rig", kRig);
    DataTest::ExpectLoadedAndCloned("templates/Rig", {
        DataTest::Check<Camera>("", [](Camera& c, SceneObject&) {
            EXPECT_TRUE(c.orthographic);
            EXPECT_FLOAT_EQ(c.fieldOfView, 40);
            EXPECT_FLOAT_EQ(c.orthographicSize, 7.5f);
            EXPECT_FLOAT_EQ(c.nearClipPlane, 0.5f);
            EXPECT_FLOAT_EQ(c.farClipPlane, 300);
            EXPECT_EQ(c.rect, Rect(0.25f, 0, 0.5f, 1));
            // Each hex pair is one channel out of 255, so "10" gives 16 / 255. The text has no
            // pair for alpha, which comes out as 1.
            EXPECT_EQ(c.backgroundColor, Color(0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1));
            EXPECT_FLOAT_EQ(c.depth, -1);
        }),
    });
}

TEST_F(CameraDocumentTest, OnlyAnAwakeCloneCountsAsACamera) {
    Write("templates/Rig", kRig);
    SceneObject* rig = Assets::LoadTemplate("templates/Rig");
    ASSERT_NE(rig, nullptr);
    // The rig is loaded and carries the MainCamera tag, but a template is not awake, so the lookup
    // finds nothing until a clone exists.
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject* clone = Instantiate(rig);
    EXPECT_EQ(Camera::main(), clone->GetComponent<Camera>());
}

}  // namespace
