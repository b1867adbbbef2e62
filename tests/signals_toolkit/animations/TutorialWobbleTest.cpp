/*
 * Runs a wobbling hint through Play and Stop on a scene object with a canvas group, while the time
 * scale is zero. The fixture builds the object and calls Init before each test. The tests then
 * advance frames and read back the active flag, the alpha, the scale and the tween counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "signals_toolkit/animations/TutorialWobble.h"
#include "tests/support/FrameDriver.h"

namespace OrvikCore::Tools {
namespace {

class TutorialWobbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = Eng::SceneObject::Create("Hint");
        group = object->AddComponent<Eng::CanvasGroup>();
        wobble = object->AddComponent<TutorialWobble>();
        wobble->Init();
        Eng::Time::SetTimeScale(0.0f);  // the hint plays in real time, also while paused
    }
    Eng::Engine engine;
    TestSupport::FrameDriver frames;
    Eng::SceneObject* object = nullptr;
    Eng::CanvasGroup* group = nullptr;
    TutorialWobble* wobble = nullptr;
};

TEST_F(TutorialWobbleTest, InitHidesPlayFadesInAndWobblesInRealTime) {
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(group->alpha, 0.0f);
    wobble->Play();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(wobble->playing());
    frames.Run(0.4);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // One swing takes 0.4 s: the scale is 0.9 here and back at 1 after 0.8 s.
    EXPECT_NEAR(object->transform()->localScale().x, 0.9f, 1e-5f);
    frames.Run(0.4);  // back, and on without end
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_TRUE(Eng::Tweens::IsTweening(wobble));
}

TEST_F(TutorialWobbleTest, PlayWhilePlayingAndStopWhileStoppedChangeNothing) {
    wobble->Stop();
    EXPECT_FALSE(object->activeSelf());
    wobble->Play();
    frames.Run(0.2);
    const float scale = object->transform()->localScale().x;
    wobble->Play();  // would reset the scale to 1 if it were not ignored
    // No frame runs between the two readings, so a difference could only come from the second
    // Play.
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, scale);
    EXPECT_EQ(Eng::Tweens::ActiveCount(), 2);
}

TEST_F(TutorialWobbleTest, StopFadesOutThenDeactivates) {
    wobble->Play();
    frames.Run(0.4);
    wobble->Stop();
    EXPECT_FALSE(wobble->playing());
    // The fade out has yet to run at this point, so it must not be registered under the wobble as
    // its target.
    EXPECT_FALSE(Eng::Tweens::IsTweening(wobble));
    frames.Run(0.2);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_GT(group->alpha, 0.0f);
    frames.Run(0.2);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(TutorialWobbleTest, PlayingAgainDuringTheFadeOutStaysShown) {
    wobble->Play();
    frames.Run(0.4);
    wobble->Stop();
    frames.Run(0.2);
    wobble->Play();
    frames.Run(0.4);
    // The interrupted fade out would have ended 0.2 s after the second Play. Running 0.8 s goes
    // well past that, so a leftover deactivation would show.
    frames.Run(0.4);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(TutorialWobbleTest, DestroyingTheHintStopsIt) {
    wobble->Play();
    frames.Run(0.1);
    Eng::Object::Destroy(object);
    frames.Run(0.1);
    frames.Run(0.5);
    // Counts all tweens, not just the wobble's own, so the fade has to be gone as well.
    EXPECT_EQ(Eng::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace OrvikCore::Tools
