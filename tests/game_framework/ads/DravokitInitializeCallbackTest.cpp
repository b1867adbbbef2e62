/*
 * Checks that the callback component raises its event once the kit is initialized, whether that
 * happens after it woke or before. Callback builds the component asleep, wires it and wakes it;
 * the tests then step frames of 0.05 s and read `raised`. By default the component is destroyed
 * after the event, so the tests that look at it afterwards hold it through a Ref, which then turns
 * false.
 */
#include "game_framework/ads/DravokitInitializeCallback.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Dravokit.h"
#include "tests/support/FrameDriver.h"

namespace {

using OrvikCore::Game::DravokitInitializeCallback;

class DravokitInitializeCallbackTest : public ::testing::Test {
protected:
    DravokitInitializeCallback* Callback(bool destroyAfterInitialize = true) {
        // Created dormant because the option and the listener must be in place before the
        // component wakes.
        Eng::SceneObject* object = Eng::SceneObject::CreateDormant("Callback");
        auto* callback = object->AddComponent<DravokitInitializeCallback>();
        callback->destroyAfterInitialize = destroyAfterInitialize;
        callback->onInitialize.listeners.AddListener([this] { ++raised; });
        object->Wake();
        return callback;
    }
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.05};
    int raised = 0;
};

TEST_F(DravokitInitializeCallbackTest, RaisesItsEventWhenTheKitReportsAndThenGoes) {
    Eng::Ref<DravokitInitializeCallback> callback(Callback());
    Eng::Dravokit::Initialize(0.2);
    // Three frames make 0.15 s, short of the kit's 0.2 s; six make 0.3 s.
    frames(3);
    EXPECT_EQ(raised, 0);
    frames(3);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(callback);
}

TEST_F(DravokitInitializeCallbackTest, AKitReadyBeforeItWokeStillStartsWhatWaitsOnIt) {
    Eng::Dravokit::Initialize(0.0);
    frames(1);
    ASSERT_TRUE(Eng::Dravokit::IsInitialized());
    Eng::Ref<DravokitInitializeCallback> callback(Callback(false));
    EXPECT_EQ(raised, 0);  // not inside its wake
    frames(1);
    EXPECT_EQ(raised, 1);
    frames(5);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(callback);  // told to stay
}

TEST_F(DravokitInitializeCallbackTest, ADisabledCallbackHearsNothing) {
    DravokitInitializeCallback* callback = Callback();
    callback->SetEnabled(false);
    Eng::Dravokit::Initialize(0.0);
    frames(3);
    EXPECT_EQ(raised, 0);
}

}  // namespace
