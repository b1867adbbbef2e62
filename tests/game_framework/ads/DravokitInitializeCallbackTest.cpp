#include "game_framework/ads/DravokitInitializeCallback.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Dravokit.h"

namespace {

using OrvikCore::Game::DravokitInitializeCallback;

class DravokitInitializeCallbackTest : public ::testing::Test {
protected:
    DravokitInitializeCallbackTest() { Eng::Dravokit::Reset(); }
    ~DravokitInitializeCallbackTest() override { Eng::Dravokit::Reset(); }

    DravokitInitializeCallback* Callback(bool destroyAfterInitialize = true) {
        Eng::SceneObject* object = Eng::SceneObject::CreateDormant("Callback");
        auto* callback = object->AddComponent<DravokitInitializeCallback>();
        callback->destroyAfterInitialize = destroyAfterInitialize;
        callback->onInitialize.listeners.AddListener([this] { ++raised; });
        object->Wake();
        return callback;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.05);
    }

    Eng::Engine engine;
    int raised = 0;
};

TEST_F(DravokitInitializeCallbackTest, RaisesItsEventWhenTheKitReportsAndThenGoes) {
    Eng::Ref<DravokitInitializeCallback> callback(Callback());
    Eng::Dravokit::Initialize(0.2);
    Frames(3);
    EXPECT_EQ(raised, 0);
    Frames(3);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(callback);
}

TEST_F(DravokitInitializeCallbackTest, AKitReadyBeforeItWokeStillStartsWhatWaitsOnIt) {
    Eng::Dravokit::Initialize(0.0);
    Frames(1);
    ASSERT_TRUE(Eng::Dravokit::IsInitialized());
    Eng::Ref<DravokitInitializeCallback> callback(Callback(false));
    EXPECT_EQ(raised, 0);  // not inside its wake
    Frames(1);
    EXPECT_EQ(raised, 1);
    Frames(5);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(callback);  // told to stay
}

TEST_F(DravokitInitializeCallbackTest, ADisabledCallbackHearsNothing) {
    DravokitInitializeCallback* callback = Callback();
    callback->SetEnabled(false);
    Eng::Dravokit::Initialize(0.0);
    Frames(3);
    EXPECT_EQ(raised, 0);
}

}  // namespace
