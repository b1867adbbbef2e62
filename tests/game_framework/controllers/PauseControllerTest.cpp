/*
 * Checks how pausing, resuming and slow motion drive the engine's global time scale. Pausers are
 * told apart by address, and the scale begins to rise again when the last of them resumes; slow
 * motion sets or tweens the same scale and the physics step with it. The tests step the engine in
 * fixed slices of real time and read the scale after each frame, so an index into the recorded
 * values stands for a moment in time.
 */
#include "game_framework/controllers/project/PauseController.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/services/SaveStore.h"
#include "engine/time/Time.h"
#include "game_framework/controllers/project/SlowMotionController.h"
#include "tests/support/TestSupport.h"

using namespace OrvikCore::Game;
using ::testing::ElementsAre;

namespace {

class TimeControlTest : public ::testing::Test {
protected:
    // Steps real time in tenths of a second, recording the time scale after each frame.
    std::vector<float> Frames(int n) {
        std::vector<float> scales;
        for (int i = 0; i < n; ++i) {
            // Entry i is read after (i + 1) tenths of a second, so entry 9 belongs to 1.0 s.
            engine.Step(0.1);
            scales.push_back(Eng::Time::timeScale());
        }
        return scales;
    }
    Eng::Engine engine;
};

class PauseControllerTest : public TimeControlTest {
protected:
    void SetUp() override {
        pause.onPause.On([this] { events.push_back("pause"); });
        // The scale is recorded with the event to show that resume is signalled before the ramp
        // has raised it.
        pause.onResume.On([this] { events.push_back("resume " + std::to_string(Eng::Time::timeScale())); });
    }
    PauseController pause;
    std::vector<std::string> events;
    // Their addresses serve as pauser ids; the values are not used.
    int a = 0, b = 0;
};

TEST_F(PauseControllerTest, ResumesOnlyWhenTheLastPauserLetsGoThenRampsUpInRealTime) {
    Eng::LogCapture log;
    pause.Pause(&a);
    pause.Pause(&b);
    // The other pauser still holds the pause, so this signals nothing and the scale stays at 0.
    pause.Resume(&a);
    EXPECT_TRUE(pause.paused());
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 0.0f);
    EXPECT_THAT(events, ElementsAre("pause", "pause"));

    pause.Resume(&b);
    EXPECT_FALSE(pause.paused());
    EXPECT_THAT(events, ElementsAre("pause", "pause", "resume 0.000000"));
    // The ramp is read at 0.5 s, where it has to be strictly between 0 and 1, and at 1.0 s, where
    // it has to be complete. The scale may never drop on the way.
    const std::vector<float> ramp = Frames(11);
    for (std::size_t i = 1; i < ramp.size(); ++i) EXPECT_GE(ramp[i], ramp[i - 1]);
    EXPECT_GT(ramp[4], 0.0f);
    EXPECT_LT(ramp[4], 1.0f);
    EXPECT_FLOAT_EQ(ramp[9], 1.0f);  // one second of real time
    EXPECT_THAT(log.Messages(Eng::LogType::Log), ElementsAre("Game Pause", "Game Pause", "Game Resume"));
}

TEST_F(PauseControllerTest, RepeatedPauseOfOnePauserNeedsOneResume) {
    // Both calls signal a pause, but the id is held once, so pauses and resumes of one pauser need
    // not balance.
    pause.Pause(&a);
    pause.Pause(&a);
    pause.Resume(&a);
    EXPECT_FALSE(pause.paused());
    EXPECT_THAT(events, ElementsAre("pause", "pause", "resume 0.000000"));
}

TEST_F(PauseControllerTest, PauseDuringTheRampStopsIt) {
    pause.Pause(&a);
    pause.Resume(&a);
    Frames(4);
    EXPECT_GT(Eng::Time::timeScale(), 0.0f);
    pause.Pause(&b);
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 0.0f);
    // 1.5 s is longer than the whole ramp, so a ramp still running would show up in the last
    // value.
    const std::vector<float> later = Frames(15);
    EXPECT_FLOAT_EQ(later.back(), 0.0f);
}

TEST_F(PauseControllerTest, ResumeOfAnIdThatNeverPausedRampsFromTheCurrentScale) {
    Eng::Time::SetTimeScale(0.5f);
    // With no pauser left, a resume signals and ramps even though nothing was paused. It starts at
    // the 0.5 in force and not at 0.
    pause.Resume(&a);
    EXPECT_THAT(events, ElementsAre("resume 0.500000"));
    EXPECT_FLOAT_EQ(Frames(11).back(), 1.0f);
}

TEST_F(PauseControllerTest, APauseWritesWhatWasSavedWithoutWaitingForTheFrameToEnd) {
    TestSupport::TempDir data;
    auto store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{data.path()});
    // The engine is never stepped in this test, so the end of a frame cannot be what writes the
    // file; the pause itself has to start the write.
    store->KeepToFramesOf(engine);
    pause.saveStore = store.get();
    pause.onPause.On([&] { store->Save("Stock", 3); });  // saves of the pause's own listeners go too
    pause.Pause(&a);
    const auto file = data.path() / "SaveFile.json";
    // The write may finish after Pause has returned, so the file is polled for, 500 times 10 ms or
    // about 5 s at most.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(file));
    // A second store on the same directory has to read the value from disk, not from the first
    // store's memory.
    EXPECT_EQ(Eng::SaveStore(Eng::SaveStoreOptions{data.path()}).Load("Stock", 0), 3);
}

TEST_F(TimeControlTest, SlowMotionClampsAndScalesThePhysicsStep) {
    SlowMotionController slow;
    // The physics step follows the scale: 0.02 x 0.5 = 0.01. A request for 2 is held at 1, which
    // brings the step back to 0.02.
    slow.ScaleTo(0.5f);
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Eng::Time::fixedDeltaTime(), 0.01f);
    slow.ScaleTo(2.0f);
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Eng::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeControlTest, SlowMotionTweensLinearlyAndReturnsToNormal) {
    SlowMotionController slow;
    // The scale falls from 1 to 0.2 in 0.5 s, so at 0.2 s it is 1 - 0.8 x 0.4 = 0.68. It holds for
    // 1 s more, is still 0.2 at 1.4 s, is rising at 1.7 s and has reached 1 by 2.2 s.
    slow.ScaleTo(0.2f, 0.5f, 1.0f);
    const std::vector<float> scales = Frames(22);
    EXPECT_NEAR(scales[1], 0.68f, 1e-3f);  // 0.2 s into 0.5 s, linear
    EXPECT_FLOAT_EQ(scales[4], 0.2f);
    EXPECT_FLOAT_EQ(scales[13], 0.2f);  // the return waits 1.5 s in all
    EXPECT_GT(scales[16], 0.2f);
    EXPECT_FLOAT_EQ(scales[21], 1.0f);
    EXPECT_FLOAT_EQ(Eng::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeControlTest, LaterTweenedScaleCancelsThePendingReturn) {
    SlowMotionController slow;
    slow.ScaleTo(0.2f, 0.1f, 0.5f);
    Frames(2);
    // This comes at 0.2 s, before the first call's return is due at 0.6 s. The 2 s that follow
    // would let that return happen if it were still pending; without a hold time the new scale
    // stays.
    slow.ScaleTo(0.4f, 0.1f);
    EXPECT_FLOAT_EQ(Frames(20).back(), 0.4f);
}

}  // namespace
