/*
 * Checks how a sound turns its settings into play requests on an audio source. The source keeps a
 * record of each request with its clip, volume, pitch and delay, and the tests read that record
 * instead of listening for output. Stepping the engine moves the clock on which the least delay
 * and the repeated plays depend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "signals_toolkit/audio/Sound.h"

namespace OrvikCore::Tools {
namespace {

using Request = Eng::AudioSource::Request;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = Eng::SceneObject::Create("Speaker")->AddComponent<Eng::AudioSource>();
        sound.clip = std::make_shared<Eng::AudioClip>();
        sound.clip->name = "Click";
        sound.SetSource(source);
    }
    // Keeps only the kind of each request, in order, so a whole run of plays can be compared with
    // one list.
    std::vector<Request> Requests() const {
        std::vector<Request> out;
        for (const auto& p : source->played()) out.push_back(p.request);
        return out;
    }

    Eng::Engine engine;
    Eng::AudioSource* source = nullptr;
    Sound sound;
};

TEST_F(SoundTest, EachPlayDrawsVolumeAndPitchWithinTheirRanges) {
    sound.SetVolume(0.2f, 0.4f);
    sound.SetPitch(0.9f, 1.1f);
    // No time passes between these plays, so with its default settings the sound must not hold any
    // of them back.
    for (int i = 0; i < 20; ++i) sound.Play();
    ASSERT_EQ(source->played().size(), 20u);
    for (const auto& p : source->played()) {
        EXPECT_EQ(p.request, Request::Play);  // an own source plays as a whole
        EXPECT_EQ(p.clip, sound.clip);
        EXPECT_GE(p.volume, 0.2f);
        EXPECT_LE(p.volume, 0.4f);
        EXPECT_GE(p.pitch, 0.9f);
        EXPECT_LE(p.pitch, 1.1f);
    }
}

TEST_F(SoundTest, TwoPlaysWithinTheLeastDelayPlayOnce) {
    sound.delayBetweenPlays = 0.5f;
    engine.Step(1.0);
    sound.Play();
    engine.Step(0.25);
    sound.Play();
    engine.Step(0.25);
    sound.Play();
    // The plays come at 1.0, 1.25 and 1.5 s. The second is dropped, and the third passes because
    // exactly 0.5 s has gone by since the first. A dropped play therefore does not start the wait
    // again.
    EXPECT_EQ(Requests(), (std::vector<Request>{Request::Play, Request::Play}));
}

TEST_F(SoundTest, SwitchedOffItUpdatesTheSourceLogsAndPlaysNothing) {
    Eng::LogCapture log;
    sound.globalOff = true;
    // A single value leaves no range to draw from, which allows the exact comparison below.
    sound.SetVolume(0.3f);
    sound.Play();
    EXPECT_TRUE(source->played().empty());
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_EQ(source->clip, sound.clip);
    EXPECT_EQ(log.Messages(Eng::LogType::Warning),
              std::vector<std::string>{"Warning! You are trying to play sound with globalOff."});
}

TEST_F(SoundTest, RepeatedPlaysRunInRealTimeAndAtLeastOnce) {
    // A count of 0 still plays once.
    sound.Play(0, 1.0f);
    Eng::Time::SetTimeScale(0.0f);
    engine.Step(0.01);
    EXPECT_EQ(source->played().size(), 1u);

    source->ClearPlayed();
    // Three plays 0.5 s apart: one by the first short step, then one more in each half second,
    // although the time scale is still zero.
    sound.Play(3, 0.5f);
    engine.Step(0.01);
    EXPECT_EQ(source->played().size(), 1u);
    engine.Step(0.5);
    engine.Step(0.5);
    EXPECT_EQ(source->played().size(), 3u);
}

TEST_F(SoundTest, PendingRepeatsDieWithTheSound) {
    // Held by pointer so that the sound can end before its repeats are due while the source lives
    // on and could still record them.
    auto shortLived = std::make_unique<Sound>();
    shortLived->SetSource(source);
    shortLived->Play(3, 0.5f);
    shortLived.reset();
    engine.Step(0.6);
    engine.Step(0.6);
    EXPECT_TRUE(source->played().empty());
}

// Unlike Play, this path neither obeys globalOff nor writes the sound's volume: the record shows
// the source's own 0.7, not 0.1.
TEST_F(SoundTest, PlayDelayedHandsTheClipToTheSourceAsItIs) {
    source->volume = 0.7f;
    sound.SetVolume(0.1f);
    sound.globalOff = true;
    sound.PlayDelayed(2.0f);
    ASSERT_EQ(source->played().size(), 1u);
    EXPECT_EQ(source->played()[0].request, Request::PlayDelayed);
    EXPECT_FLOAT_EQ(source->played()[0].delay, 2.0f);
    EXPECT_FLOAT_EQ(source->played()[0].volume, 0.7f);
}

}  // namespace
}  // namespace OrvikCore::Tools
