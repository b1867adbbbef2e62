#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "desktop/audio/Mixer.h"
#include "engine/audio/AudioOutput.h"

namespace Desktop {

// The engine's audio output through SDL2: audio sources' clips, loaded from their WAV files
// (<assets>/audio/<clip name>.wav) on first play, mixed on SDL's audio thread. Without an audio
// device it says so once and audio sources keep only their records.
class AudioDevice final : public Eng::IAudioOutput {
public:
    // Null when no device opens (`why` says so).
    static std::unique_ptr<AudioDevice> Open(std::string& why);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Play(Eng::AudioSource& source, const std::shared_ptr<Eng::AudioClip>& clip, float volumeScale, float delay,
              bool oneShot) override;
    void Stop(Eng::AudioSource& source) override;
    bool IsPlaying(const Eng::AudioSource& source) const override;
    // Once a frame: voices take their sources' volume, pitch, mute and loop.
    void Update();

    int activeVoices() const;
    int sampleRate() const { return _mixer.sampleRate(); }
    // The clip's sound in the device's format, or null (warned about once) without a readable file.
    std::shared_ptr<const Sound> SoundOf(const std::string& clipName);

private:
    AudioDevice(std::uint32_t device, int sampleRate);
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t _device;
    Mixer _mixer;
    std::unordered_map<std::string, std::shared_ptr<const Sound>> _sounds;
};

}  // namespace Desktop
