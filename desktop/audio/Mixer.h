#pragma once

#include <array>
#include <memory>
#include <vector>

namespace Desktop {

// Sound in the mixer's format: interleaved stereo floats at its sample rate.
struct Sound {
    std::vector<float> samples;
    int frames() const { return static_cast<int>(samples.size() / 2); }
};

// Mixes up to kVoices sounds into one stereo stream. Each voice belongs to an owner (an audio
// source) and follows the owner's volume, pitch (as a playback rate), mute and loop; a one-shot
// plays once over the owner's own voice, which a new play replaces. Not thread-safe: the audio
// device locks around every call.
class Mixer {
public:
    static constexpr int kVoices = 32;
    struct Controls {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool mute = false;
        bool loop = false;
    };

    explicit Mixer(int sampleRate) : _sampleRate(sampleRate) {}
    int sampleRate() const { return _sampleRate; }

    // False when every voice is busy.
    bool Play(const void* owner, std::shared_ptr<const Sound> sound, float volumeScale, float delaySeconds, bool oneShot,
              const Controls& controls);
    void Stop(const void* owner);
    // The owner's own voice plays or waits for its delay.
    bool IsPlaying(const void* owner) const;
    // Every voice of the owner takes these from now on.
    void Update(const void* owner, const Controls& controls);
    // Owners with a voice, each once, in voice order; for the device to read their controls.
    template <class F>
    void ForEachOwner(F&& f) const {
        for (int i = 0; i < kVoices; ++i) {
            if (!_voices[i].sound) continue;
            bool seen = false;
            for (int k = 0; k < i && !seen; ++k) seen = _voices[k].sound && _voices[k].owner == _voices[i].owner;
            if (!seen) f(_voices[i].owner);
        }
    }
    int activeVoices() const;

    // Fills `frames` stereo frames (overwriting `out`), moving every voice on.
    void Mix(float* out, int frames);

private:
    struct Voice {
        const void* owner = nullptr;
        std::shared_ptr<const Sound> sound;
        double position = 0.0;  // frames into the sound
        double delay = 0.0;     // frames still to wait
        float volumeScale = 1.0f;
        bool oneShot = false;
        Controls controls;
    };
    int _sampleRate;
    std::array<Voice, kVoices> _voices;
};

}  // namespace Desktop
