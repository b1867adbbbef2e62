/*
 * Checks that a whole camera rig described in JSON keeps its settings when loaded and when cloned:
 * a brain beside the real camera, and a virtual camera with framing and noise. One template holds
 * them all, and each check names the child object and the component type it reads. The virtual
 * camera's targets are written as paths and must resolve to the player in the same copy.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraFraming.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/data/DataTestSupport.h"

namespace {

using namespace Eng;
using DataTest::Check;

class VirtualCameraDocumentTest : public DataTest::EngineAssetsFixture {};

// Enum values are written by name, vectors as arrays and object references as paths that begin
// with the root's own name.
constexpr const char* kRig = R"({"objects": [{"name": "Rig", "children": [
    {"name": "Main Camera", "components": [
        {"type": "Camera"},
        {"type": "CameraBrain", "fields": {"updateMethod": "FixedUpdate", "ignoreTimeScale": true,
                                           "defaultBlend": {"ease": "OutBack", "time": 1.5}}}]},
    {"name": "Player"},
    {"name": "Main", "components": [
        {"type": "VirtualCamera", "fields": {"priority": 7, "follow": {"ref": "Rig/Player"},
                                             "lookAt": {"ref": "Rig/Player"},
                                             "lens": {"fieldOfView": 35, "orthographicSize": 8,
                                                      "nearClipPlane": 0.5, "farClipPlane": 400}}},
        {"type": "CameraFraming", "fields": {"trackedObjectOffset": [0, 1, 0], "cameraDistance": 14,
                                             "damping": 0.5}},
        {"type": "CameraNoise", "fields": {"amplitudeGain": 0, "frequencyGain": 3, "seed": 42,
                                           "positionAmplitude": [1, 2, 3], "rotationAmplitude": [4, 5, 6],
                                           "frequency": 0.5}}]}]}]})";

TEST_F(VirtualCameraDocumentTest, CamerasBrainFramingAndNoiseKeepTheirSettingsWhenLoadedAndCloned) {
    Write("templates/Rig", kRig);
    DataTest::ExpectLoadedAndCloned("templates/Rig", {
        Check<CameraBrain>("Main Camera", [](CameraBrain& b, SceneObject&) {
            // Read through an accessor, unlike the plain fields below, as the update method is
            // changed through a setter.
            EXPECT_EQ(b.updateMethod(), BrainUpdateMethod::FixedUpdate);
            EXPECT_TRUE(b.ignoreTimeScale);
            EXPECT_EQ(b.defaultBlend.ease, Ease::OutBack);
            EXPECT_FLOAT_EQ(b.defaultBlend.time, 1.5f);
        }),
        Check<VirtualCamera>("Main", [](VirtualCamera& v, SceneObject& root) {
            EXPECT_EQ(v.priority, 7);
            // References stay inside their own copy.
            EXPECT_EQ(v.follow.Get(), DataTest::ObjectAt(root, "Player")->transform());
            // Compares the pointer, so a player with an equal pose in another copy would not pass.
            // The path "Rig/Player" in the template includes the root, while ObjectAt starts below
            // it.
            EXPECT_EQ(v.lookAt.Get(), DataTest::ObjectAt(root, "Player")->transform());
            // The four lens values come from a nested object and all differ, so a value read into
            // the wrong field would show.
            EXPECT_FLOAT_EQ(v.lens.fieldOfView, 35);
            EXPECT_FLOAT_EQ(v.lens.orthographicSize, 8);
            EXPECT_FLOAT_EQ(v.lens.nearClipPlane, 0.5f);
            EXPECT_FLOAT_EQ(v.lens.farClipPlane, 400);
        }),
        Check<CameraFraming>("Main", [](CameraFraming& f, SceneObject&) {
            // The array fills x, y and z in that order, so the 1 ends up in y.
            EXPECT_EQ(f.trackedObjectOffset, Vector3(0, 1, 0));
            EXPECT_FLOAT_EQ(f.cameraDistance, 14);
            EXPECT_FLOAT_EQ(f.damping, 0.5f);
        }),
        Check<CameraNoise>("Main", [](CameraNoise& n, SceneObject&) {
            // A noise component left at its defaults does shake, so its gain does not start at
            // zero; a 0 here shows that the template's value was applied.
            EXPECT_FLOAT_EQ(n.amplitudeGain, 0);
            EXPECT_FLOAT_EQ(n.frequencyGain, 3);
            EXPECT_EQ(n.seed, 42);
            EXPECT_EQ(n.positionAmplitude, Vector3(1, 2, 3));
            // The two amplitudes use the numbers 1 to 6 once each, so swapped axes or a mix-up of
            // position and rotation cannot go unnoticed.
            EXPECT_EQ(n.rotationAmplitude, Vector3(4, 5, 6));
            EXPECT_FLOAT_EQ(n.frequency, 0.5f);
        }),
    });
}

}  // namespace
