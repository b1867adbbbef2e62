/*
 * Tests of asset references: a key names a level file, and loading or instantiating it gives an
 * operation that finishes over later frames. The fixture writes one small level into a temporary
 * assets folder and steps an engine through `frames`. Several tests follow the load that
 * references to one key share: explicit loads and live instances hold it, and OperationHandle
 * turns null once the last holder lets go. The others cover refused keys and failures.
 */
#include "engine/data/AssetRef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

namespace {

using Eng::AssetRef;
using Eng::LogCapture;
using Eng::LogType;
using Eng::SceneObject;

class AssetRefTest : public DataTest::AssetsFixture {
protected:
    AssetRefTest() {
        Write("levels/Level01", R"({"objects": [{"name": "Level01", "transform": {"position": [1, 2, 3]},
            "children": [{"name": "Floor"}]}]})");
    }
    Eng::Engine engine;
    TestSupport::FrameDriver frames;
};

TEST_F(AssetRefTest, KeysThatCanNameAnAsset) {
    struct Case {
        const char* key;
        bool valid;
    };
    // The shape of the key alone decides: "Level01" passes although no such file was written,
    // while an empty key, a stray slash and a "." or ".." step fail.
    for (const Case& c : {Case{"levels/Level01", true}, Case{"Level01", true}, Case{"", false},
                          Case{"/levels/Level01", false}, Case{"levels/", false}, Case{"levels//Level01", false},
                          Case{"levels/../secret", false}, Case{"./levels", false}}) {
        EXPECT_EQ(AssetRef(c.key).RuntimeKeyIsValid(), c.valid) << c.key;
    }
    EXPECT_EQ(AssetRef("levels/Level01"), AssetRef("levels/Level01"));
    EXPECT_EQ(AssetRef("levels/Level01").AssetGUID(), "levels/Level01");
}

TEST_F(AssetRefTest, LoadCompletesOverFramesAndIsSharedByEveryReferenceToTheKey) {
    AssetRef ref("levels/Level01");
    auto op = ref.LoadAssetAsync();
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(ref.Asset(), nullptr);
    // A load takes two frames: progress stands at 0.5 after the first, and the result is there
    // after the second.
    frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.5f);
    EXPECT_FALSE(op->isDone());
    frames(1);
    ASSERT_TRUE(op->isDone());
    ASSERT_NE(op->Result(), nullptr);
    EXPECT_EQ(op->Result()->name(), "Level01");
    EXPECT_EQ(AssetRef("levels/Level01").OperationHandle(), op);
    // This returns the running operation but counts as a second hold, which is why one release
    // below does not end the load.
    EXPECT_EQ(AssetRef("levels/Level01").LoadAssetAsync(), op);

    // Two loads, two releases.
    ref.ReleaseAsset();
    EXPECT_EQ(ref.OperationHandle(), op);
    ref.ReleaseAsset();
    EXPECT_EQ(ref.OperationHandle(), nullptr);
}

TEST_F(AssetRefTest, InstanceAppearsInALaterFrameUnderItsParentWithItsLocalPose) {
    AssetRef ref("levels/Level01");
    ref.LoadAssetAsync();
    frames(2);
    SceneObject* parent = SceneObject::Create("Context");
    parent->transform()->SetPosition(Eng::Vector3(10, 0, 0));
    auto op = ref.InstantiateAsync(parent->transform());
    SceneObject* seen = nullptr;
    // The callback reads the result, so the result has to be set before completion is announced.
    op->OnCompleted([&](Eng::AsyncOperation&) { seen = op->Result(); });
    frames(1);
    EXPECT_FALSE(op->isDone());
    frames(1);
    ASSERT_TRUE(op->isDone());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->transform()->parent(), parent->transform());
    // The parent stands at (10, 0, 0), yet the instance keeps the file's position as its local
    // one.
    EXPECT_EQ(seen->transform()->localPosition(), Eng::Vector3(1, 2, 3));
    EXPECT_EQ(seen->transform()->childCount(), 1);

    // A release is refused when the object was not made from this key, whether it came from
    // another asset or from no asset.
    EXPECT_FALSE(AssetRef("levels/Other").ReleaseInstance(seen));
    EXPECT_FALSE(ref.ReleaseInstance(parent));
    // Ref tells when its object is gone, which the raw pointer `seen` cannot. The destruction
    // needs the next frame to complete.
    Eng::Ref<SceneObject> instance(seen);
    EXPECT_TRUE(ref.ReleaseInstance(seen));
    frames(1);
    EXPECT_FALSE(instance);
    EXPECT_NE(ref.OperationHandle(), nullptr);  // the explicit load still holds the template
}

TEST_F(AssetRefTest, InstantiatingAnUnloadedAssetLoadsItAndTheInstanceHoldsThatLoad) {
    AssetRef ref("levels/Level01");
    auto op = ref.InstantiateAsync();
    // Two frames for the load and two more for the instance.
    frames(4);
    ASSERT_TRUE(op->isDone());
    ASSERT_NE(op->Result(), nullptr);
    EXPECT_EQ(op->Result()->scene(), engine.activeScene());
    EXPECT_NE(ref.OperationHandle(), nullptr);
    // No explicit load was made here, so the instance is the sole holder and its release drops the
    // load without waiting for a frame.
    ref.ReleaseInstance(op->Result());
    EXPECT_EQ(ref.OperationHandle(), nullptr);
}

TEST_F(AssetRefTest, AnInstanceThatDiesWithItsSceneGivesItsLoadBack) {
    AssetRef ref("levels/Level01");
    auto op = ref.InstantiateAsync();
    frames(4);
    ASSERT_NE(op->Result(), nullptr);
    // The object is destroyed directly and not through ReleaseInstance, and its hold must still be
    // given back.
    Eng::Object::Destroy(op->Result());
    frames(1);
    EXPECT_EQ(ref.OperationHandle(), nullptr);
}

TEST_F(AssetRefTest, AMissingAssetFailsAndCanBeTriedAgain) {
    LogCapture log;
    AssetRef ref("levels/Missing");
    auto op = ref.LoadAssetAsync();
    frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(op->Result(), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error), (std::vector<std::string>{"Cannot load 'levels/Missing.json': no such asset."}));
    EXPECT_EQ(ref.OperationHandle(), nullptr);

    // The failed operation was not kept, so a new load starts from the beginning and finds the
    // file that exists by now.
    Write("levels/Missing", R"({"objects": [{"name": "Late"}]})");
    auto again = ref.LoadAssetAsync();
    EXPECT_NE(again, op);
    frames(2);
    ASSERT_NE(again->Result(), nullptr);
    EXPECT_EQ(again->Result()->name(), "Late");
}

TEST_F(AssetRefTest, AnInstanceWhoseParentWentIsNeverMade) {
    AssetRef ref("levels/Level01");
    SceneObject* parent = SceneObject::Create("Context");
    auto op = ref.InstantiateAsync(parent->transform());
    Eng::Object::Destroy(parent);
    // Destroy takes effect later, so this count still includes the parent. Ending at one fewer
    // shows that the parent went and that no clone took a place at the scene's root.
    const int roots = engine.activeScene()->rootCount();
    frames(4);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(op->Result(), nullptr);
    EXPECT_EQ(engine.activeScene()->rootCount(), roots - 1);
    EXPECT_EQ(ref.OperationHandle(), nullptr);
}

TEST_F(AssetRefTest, AnInvalidKeyFailsAtOnce) {
    LogCapture log;
    // Both operations are finished on return, with no frame stepped, and each logs its own error.
    auto load = AssetRef("").LoadAssetAsync();
    auto inst = AssetRef("../x").InstantiateAsync();
    EXPECT_TRUE(load->isDone() && load->failed());
    EXPECT_TRUE(inst->isDone() && inst->failed());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

}  // namespace
