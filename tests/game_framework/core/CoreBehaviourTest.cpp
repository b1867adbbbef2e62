/*
 * Checks how a behaviour ends and how changes are announced. A behaviour can go through its own
 * delayed destroy or through the engine's, and either way its signal must be dispatched exactly
 * once. The cases step the engine by hand and look at the result through references or outside
 * variables, because the behaviour itself may be gone by then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/core/CoreBehaviour.h"
#include "game_framework/models/CoreModel.h"

using namespace OrvikCore::Game;
using ::testing::ElementsAre;

namespace {

class Piece : public CoreBehaviour {};

class CoreBehaviourTest : public ::testing::Test {
protected:
    Piece* Make() { return Eng::SceneObject::Create("Piece")->AddComponent<Piece>(); }
    void Seconds(double s) {
        for (double t = 0; t < s - 1e-9; t += 0.1) engine.Step(0.1);
    }
    Eng::Engine engine;
};

// Timeline: the request for 1.0 s comes at 0, the second one at 0.5. At 0.8 the object must still
// exist, which fails if the zero delay is honoured, and at 1.1 it must be gone.
TEST_F(CoreBehaviourTest, DestroyTwiceDestroysOnceAfterTheFirstDelay) {
    Piece* piece = Make();
    int dispatched = 0;
    piece->onDestroy().On([&] { ++dispatched; });
    Eng::Ref<Eng::SceneObject> object = piece->sceneObject();

    piece->Destroy(1.0f);
    EXPECT_TRUE(piece->isDestroyed());
    Seconds(0.5);
    piece->Destroy(0.0f);  // ignored: the first request stands
    Seconds(0.3);
    EXPECT_TRUE(object);
    Seconds(0.3);
    EXPECT_FALSE(object);
    EXPECT_EQ(dispatched, 1);
}

// Records what its destruction hook leaves behind.
struct Reader : CoreBehaviour {
    bool destroyedAfterHook = false;
    int subscribersAfterHook = -1;
    // The results go through pointers to the caller's variables, because the component no longer
    // exists when they are checked.
    bool* destroyedFlag = nullptr;
    int* subscribers = nullptr;
    void OnDestroy() override {
        // The base hook runs first, since the two reads below are meant to see the state it
        // leaves.
        CoreBehaviour::OnDestroy();
        *destroyedFlag = isDestroyed();
        *subscribers = onDestroy().count();  // a later read makes a fresh, unconnected signal
    }
};

TEST_F(CoreBehaviourTest, EngineDestructionWithoutDestroyDispatchesOnceThenDropsTheSignal) {
    auto* reader = Eng::SceneObject::Create("Reader")->AddComponent<Reader>();
    bool destroyed = false;
    int subscribers = -1;
    reader->destroyedFlag = &destroyed;
    reader->subscribers = &subscribers;
    int dispatched = 0;
    // Starts as true so that a handler that never ran would fail the check for false; the -1 above
    // serves the same end.
    bool flagSeenByHandler = true;
    reader->onDestroy().On([&] { ++dispatched; });
    reader->onDestroy().On([&] { flagSeenByHandler = reader->isDestroyed(); });

    Eng::Object::Destroy(reader->sceneObject());  // the engine's destroy, not CoreBehaviour's
    engine.Step(0.02);
    EXPECT_EQ(dispatched, 1);
    EXPECT_FALSE(flagSeenByHandler);  // set after the dispatch
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(subscribers, 0);
}

TEST_F(CoreBehaviourTest, ValidateCallsTheLayoutHook) {
    struct Arranger : CoreBehaviour {
        std::vector<bool> calls;
        void ValidateInternal(bool animate) override { calls.push_back(animate); }
    };
    auto* arranger = Eng::SceneObject::Create("A")->AddComponent<Arranger>();
    arranger->Validate();
    // The plain call passes false, so the two calls record false and then true.
    arranger->Validate(true);
    EXPECT_THAT(arranger->calls, ElementsAre(false, true));
}

TEST(CoreModelTest, DispatchChangeSendsItsCode) {
    CoreModel model;
    std::vector<std::uint32_t> codes;
    model.onChange.On([&](std::uint32_t code) { codes.push_back(code); });
    model.DispatchChange();
    model.DispatchChange(7);
    EXPECT_THAT(codes, ElementsAre(0u, 7u));
}

}  // namespace
