#include "desktop/audio/AudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Desktop {
namespace {

// The game's own sound assets through SDL's audio thread (its silent driver on a test machine).
class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        device = AudioDevice::Open(why);
        ASSERT_TRUE(device) << why;
        source = Eng::SceneObject::Create("Speaker")->AddComponent<Eng::AudioSource>();
        source->clip = Eng::Assets::Load<Eng::AudioClip>("audio/Tap");
        ASSERT_TRUE(source->clip);
    }
    void TearDown() override { device.reset(); }

    // Until the condition holds, up to ten seconds of real time: a loaded machine may starve the
    // audio thread well past a clip's length.
    static bool Within(const std::function<bool()>& condition) {
        const Uint64 deadline = SDL_GetTicks64() + 10000;
        while (!condition() && SDL_GetTicks64() < deadline) SDL_Delay(10);
        return condition();
    }

    Eng::Engine engine;
    std::unique_ptr<AudioDevice> device;
    Eng::AudioSource* source = nullptr;
};

TEST_F(AudioDeviceTest, AClipPlaysThroughTheOutputUntilItHasPlayedOut) {
    ASSERT_TRUE(device->SoundOf("Tap"));
    EXPECT_NEAR(device->SoundOf("Tap")->frames(), device->sampleRate() * source->clip->length, device->sampleRate() * 0.01);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(Eng::Assets::Load<Eng::AudioClip>("audio/Coin"));
    EXPECT_EQ(device->activeVoices(), 2);
    EXPECT_TRUE(Within([&] { return !source->isPlaying(); })) << "a 80 ms tap still plays after ten seconds";
    EXPECT_TRUE(Within([&] { return device->activeVoices() == 0; }));
    // The source keeps its record of what was asked.
    EXPECT_EQ(source->played().size(), 2u);
}

TEST_F(AudioDeviceTest, ALoopingSourceSoundsUntilStoppedOrDisabled) {
    source->loop = true;
    source->Play();
    SDL_Delay(200);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device->activeVoices(), 0);
}

TEST_F(AudioDeviceTest, AClipWithoutASoundFileIsWarnedAboutOnce) {
    Eng::LogCapture log;
    auto missing = std::make_shared<Eng::AudioClip>();
    missing->name = "NoSuchSound";
    source->PlayOneShot(missing);
    source->PlayOneShot(missing);
    EXPECT_EQ(device->activeVoices(), 0);
    ASSERT_EQ(log.Messages(Eng::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Eng::LogType::Warning)[0].find("Sound \"NoSuchSound\" cannot be read from"), std::string::npos);
}

}  // namespace
}  // namespace Desktop
