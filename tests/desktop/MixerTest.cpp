/*
 * Exercises the mixer without an audio device by calling Mix directly and reading the floats it
 * writes. The sounds hold one constant level, so an output sample is the sum of level times volume
 * over the voices that sound. Voices are tied to an owner's address, which Update, IsPlaying and
 * Stop take to find them.
 */
#include "desktop/audio/Mixer.h"

#include <vector>

#include <gtest/gtest.h>

namespace Desktop {
namespace {

// A sound of `frames` frames at a steady level on both channels.
std::shared_ptr<const Sound> Level(float level, int frames) {
    auto s = std::make_shared<Sound>();
    // Each frame holds two floats, one for each channel, hence the doubling.
    s->samples.assign(static_cast<std::size_t>(frames) * 2, level);
    return s;
}

std::vector<float> Mixed(Mixer& mixer, int frames) {
    // Filled with 9 so that a sample left unwritten cannot pass for silence.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// Two owners: any two distinct addresses.
const int kSource = 1;
const int kOther = 2;
const void* const source = &kSource;
const void* const other = &kOther;

TEST(MixerTest, VoicesAddUpScaledByVolumeAndSilencedByMute) {
    Mixer mixer(100);
    mixer.Play(source, Level(0.25f, 50), 1.0f, 0.0f, false, {0.5f, 1.0f, false, false});
    mixer.Play(other, Level(0.25f, 50), 2.0f, 0.0f, true, {1.0f, 1.0f, false, false});
    std::vector<float> out = Mixed(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f * 0.5f + 0.25f * 2.0f);
    // Index 19 is the second channel of the tenth and last frame.
    EXPECT_FLOAT_EQ(out[19], out[0]);

    mixer.Update(other, {1.0f, 1.0f, true, false});
    // With the other owner muted, 0.25 * 0.5 remains.
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.125f);
    // Loud sums are clipped, not wrapped.
    mixer.Update(source, {8.0f, 1.0f, false, false});
    // 0.25 * 8 would be 2, which is cut to 1.
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 1.0f);
}

TEST(MixerTest, ASoundEndsUnlessItLoopsAndARateAbove1EndsItSooner) {
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        int framesUntilSilent;  // -1: never
    };
    // At pitch 2 each output frame uses up two of the sound's 40, so it is silent from frame 20.
    const Case cases[] = {{"plain", 1.0f, false, 40}, {"double speed", 2.0f, false, 20}, {"looping", 1.0f, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(100);
        ASSERT_TRUE(mixer.Play(source, Level(0.5f, 40), 1.0f, 0.0f, false, {1.0f, c.pitch, false, c.loop}));
        const std::vector<float> out = Mixed(mixer, 100);
        // Stays -1 when no frame in 100 is silent, which is what the looping case expects.
        int silentFrom = -1;
        for (int f = 0; f < 100 && silentFrom < 0; ++f)
            if (out[2 * f] == 0.0f) silentFrom = f;
        EXPECT_EQ(silentFrom, c.framesUntilSilent);
        EXPECT_EQ(mixer.IsPlaying(source), c.loop);
        EXPECT_EQ(mixer.activeVoices(), c.loop ? 1 : 0);
    }
}

TEST(MixerTest, ADelayedPlayWaitsAndANewPlayReplacesTheOwnVoiceButNotOneShots) {
    Mixer mixer(100);
    mixer.Play(source, Level(0.5f, 100), 1.0f, 0.1f, false, {});
    EXPECT_TRUE(mixer.IsPlaying(source));  // waiting counts as playing
    std::vector<float> out = Mixed(mixer, 20);
    // A delay of 0.1 s at 100 frames a second is 10 frames, so frame 9 is silent and frame 10
    // sounds.
    EXPECT_EQ(out[2 * 9], 0.0f);
    EXPECT_EQ(out[2 * 10], 0.5f);

    mixer.Play(source, Level(0.1f, 100), 1.0f, 0.0f, true, {});   // a one-shot over it
    mixer.Play(source, Level(0.2f, 100), 1.0f, 0.0f, false, {});  // replaces the first
    EXPECT_EQ(mixer.activeVoices(), 2);
    // 0.1 from the one-shot plus 0.2 from the replacement; the first play's 0.5 is gone.
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.3f);

    mixer.Play(other, Level(0.4f, 100), 1.0f, 0.0f, false, {});
    mixer.Stop(source);
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_TRUE(mixer.IsPlaying(other));
    // Stop took the one-shot of that owner as well, or its 0.1 would be added here.
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.4f);
}

TEST(MixerTest, EveryVoiceBusyRefusesAnotherPlay) {
    Mixer mixer(100);
    // One owner more than there are voices, so that the last play finds none free.
    std::vector<int> owners(Mixer::kVoices + 1);
    for (int i = 0; i < Mixer::kVoices; ++i) EXPECT_TRUE(mixer.Play(&owners[i], Level(0.1f, 10), 1, 0, false, {}));
    EXPECT_FALSE(mixer.Play(&owners.back(), Level(0.1f, 10), 1, 0, false, {}));
    EXPECT_FALSE(mixer.Play(source, Level(0.1f, 0), 1, 0, false, {})) << "an empty sound plays nothing";
}

}  // namespace
}  // namespace Desktop
