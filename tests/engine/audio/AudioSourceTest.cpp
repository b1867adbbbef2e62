/*
 * Checks which calls an audio source passes on to the installed output and what the source
 * remembers by itself. Each test builds its own engine and puts its sources on scene objects. Two
 * of the tests install a recording output through a global setter and take it out again before
 * they end, because it lives on the stack. The calls are compared as one whole list, so their
 * order and any extra call matter, while the source's own record is read through played().
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Eng {
namespace {

// An output that writes down what reaches it and says a source plays while `sounding` is set.
struct RecordingOutput : IAudioOutput {
    struct Call {
        std::string what;
        std::string clip;
        float volumeScale = 0, delay = 0;
        // Lets a whole list of calls be checked with one EXPECT_EQ. The floats must match exactly,
        // which works for values such as 0.25 and 0.5 that have an exact binary form.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    bool sounding = true;
    void Play(AudioSource&, const std::shared_ptr<AudioClip>& clip, float volumeScale, float delay, bool oneShot) override {
        // The clip is read without a null check, so a request without a clip has to end in the
        // source before it gets here.
        calls.push_back({oneShot ? "one-shot" : "play", clip->name, volumeScale, delay});
    }
    void Stop(AudioSource&) override { calls.push_back({"stop", "", 0, 0}); }
    bool IsPlaying(const AudioSource&) const override { return sounding; }
};

std::shared_ptr<AudioClip> Clip(const char* name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    return clip;
}

TEST(AudioSourceTest, PlaysReachTheOutputAndTheRecordKeepsThem) {
    Engine engine;
    RecordingOutput output;
    AudioOutput::Set(&output);
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = Clip("Siren");
    source->volume = 0.5f;
    source->Play();
    source->PlayDelayed(0.25f);
    source->PlayOneShot(Clip("Tap"), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // With an output installed the source's answer follows this flag, so playing ends here without
    // any stop being recorded.
    output.sounding = false;
    EXPECT_FALSE(source->isPlaying()) << "a clip that has played out no longer plays";
    source->Stop();
    // Disabling sends a stop of its own even though the source was stopped just before, hence the
    // two stops in the list below.
    source->SetEnabled(false);
    AudioOutput::Set(nullptr);
    using Call = RecordingOutput::Call;
    EXPECT_EQ(output.calls, (std::vector<Call>{{"play", "Siren", 1, 0},
                                               {"play", "Siren", 1, 0.25f},
                                               {"one-shot", "Tap", 0.5f, 0},
                                               {"stop", "", 0, 0},
                                               {"stop", "", 0, 0}}));
    // One fewer than the calls above: the three plays and the explicit Stop are kept, the stop
    // caused by disabling is not.
    ASSERT_EQ(source->played().size(), 4u);
    // The record holds the volume as heard, 0.5 of the source times 0.5 of the one-shot, while the
    // output was given only the scale of 0.5.
    EXPECT_FLOAT_EQ(source->played()[2].volume, 0.25f);
}

TEST(AudioSourceTest, WithoutOutputASourcePlaysUntilStoppedAndWithoutAClipNothingReachesTheOutput) {
    Engine engine;
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = Clip("Siren");
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    RecordingOutput output;
    AudioOutput::Set(&output);
    source->clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr);
    // Taken out before the last check, since its flag is still true and could otherwise answer for
    // the source.
    AudioOutput::Set(nullptr);
    EXPECT_TRUE(output.calls.empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceTest, APlayOnAwakeSourcePlaysEachTimeItComesOn) {
    Engine engine;
    // Created dormant so that the clip and playOnAwake are in place before the source first comes
    // on.
    SceneObject* speaker = SceneObject::CreateDormant("Speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = Clip("Music");
    source->playOnAwake = true;
    auto* silent = speaker->AddComponent<AudioSource>();
    silent->clip = Clip("Siren");
    speaker->Wake();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(silent->isPlaying());
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(source->played().size(), 2u);
    // Entry 0 comes from waking and entry 1 from the second activation; going inactive in between
    // adds no entry.
    EXPECT_EQ(source->played()[1].request, AudioSource::Request::Play);
}

TEST(AudioSourceTest, TheRecordKeepsOnlyTheLatestRequests) {
    Engine engine;
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = Clip("Siren");
    const std::size_t requests = AudioSource::kPlayedKept * 3 + 5;
    for (std::size_t i = 0; i < requests; ++i) source->PlayDelayed(static_cast<float>(i));
    ASSERT_EQ(source->played().size(), AudioSource::kPlayedKept);
    // Each delay is the index of its request. With N for kPlayedKept, 3N + 5 requests leave the
    // indices 2N + 5 to 3N + 4, oldest first.
    EXPECT_FLOAT_EQ(source->played().front().delay, static_cast<float>(requests - AudioSource::kPlayedKept));
    EXPECT_FLOAT_EQ(source->played().back().delay, static_cast<float>(requests - 1));
}

}  // namespace
}  // namespace Eng
