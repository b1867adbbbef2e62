/*
 * Plays audio sources through an SDL device. Calls from the engine load a clip into the sound
 * cache and change the mixer's voices, while SDL's audio thread pulls mixed frames through
 * Callback. The voices are shared by both threads, so each engine-side call that touches them
 * holds Locked; the cache is not used by the callback and needs no lock.
 */
#include "desktop/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace Desktop {
namespace {

Mixer::Controls ControlsOf(const Eng::AudioSource& source) {
    return {source.volume, source.pitch, source.mute, source.loop};
}

// Holds SDL's audio thread off while the mixer changes.
class Locked {
public:
    explicit Locked(std::uint32_t device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~Locked() { SDL_UnlockAudioDevice(_device); }

private:
    std::uint32_t _device;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("No audio (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &AudioDevice::Callback;
    // The object is made before the device because SDL needs its address as userdata. Its id stays
    // 0 until the open succeeds, so on failure the destructor closes nothing and the subsystem is
    // shut down here instead.
    std::unique_ptr<AudioDevice> device(new AudioDevice(0, want.freq));
    want.userdata = device.get();
    // Only the frequency may differ from the request. SDL converts anything else, so Callback can
    // rely on stereo floats.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        why = std::string("No audio device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->_device = id;
    // The real rate is known only now. Replacing the mixer needs no lock because SDL opens devices
    // paused, and no callback runs until the unpause below.
    device->_mixer = Mixer(have.freq);
    Eng::AudioOutput::Set(device.get());
    SDL_PauseAudioDevice(id, 0);
    return device;
}

AudioDevice::AudioDevice(std::uint32_t device, int sampleRate) : _device(device), _mixer(sampleRate) {}

AudioDevice::~AudioDevice() {
    // Another output may have been set since, and that one must stay.
    if (Eng::AudioOutput::current() == this) Eng::AudioOutput::Set(nullptr);
    if (_device) {
        // Closing ends the callbacks before the mixer they read is destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // A stereo float frame takes 8 bytes, so a 4096-byte request is 512 frames.
    device->_mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

std::shared_ptr<const Sound> AudioDevice::SoundOf(const std::string& clipName) {
    // A failed load is cached as null too, so the file is not tried again and the warning comes
    // once.
    if (auto it = _sounds.find(clipName); it != _sounds.end()) return it->second;
    std::shared_ptr<Sound> sound;
    const std::string path = (Eng::Assets::Root() / "audio" / (clipName + ".wav")).string();
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (clipName.find("..") == std::string::npos && SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, _mixer.sampleRate()) >= 0) {
            // SDL converts in place, so the buffer must hold the largest intermediate size,
            // len_mult times the input.
            std::vector<Uint8> buffer(static_cast<std::size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
            std::copy(data, data + length, buffer.begin());
            cvt.buf = buffer.data();
            cvt.len = static_cast<int>(length);
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                // For example, 2000 bytes of 16-bit mono at the mixer's rate become 8000 bytes:
                // 2000 floats, or 1000 stereo frames.
                const int converted = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
                sound = std::make_shared<Sound>();
                const auto* f = reinterpret_cast<const float*>(buffer.data());
                sound->samples.assign(f, f + converted / sizeof(float));
            }
        }
        SDL_FreeWAV(data);
    }
    if (!sound) Eng::Debug::LogWarning("Sound \"" + clipName + "\" cannot be read from " + path + ".");
    // The cache keeps its own reference, so a voice that ends on the audio thread does not free
    // the samples there.
    return _sounds.emplace(clipName, std::move(sound)).first->second;
}

void AudioDevice::Play(Eng::AudioSource& source, const std::shared_ptr<Eng::AudioClip>& clip, float volumeScale,
                       float delay, bool oneShot) {
    // Loaded before the lock is taken, so reading a file does not hold up the audio thread.
    std::shared_ptr<const Sound> sound = SoundOf(clip->name);
    if (!sound) return;
    Locked lock(_device);
    _mixer.Play(&source, std::move(sound), volumeScale, delay, oneShot, ControlsOf(source));
}

void AudioDevice::Stop(Eng::AudioSource& source) {
    Locked lock(_device);
    _mixer.Stop(&source);
}

bool AudioDevice::IsPlaying(const Eng::AudioSource& source) const {
    Locked lock(_device);
    return _mixer.IsPlaying(&source);
}

void AudioDevice::Update() {
    Locked lock(_device);
    // Every owner is a live, enabled source: a source stops its voices when it is disabled.
    _mixer.ForEachOwner(
        [&](const void* owner) { _mixer.Update(owner, ControlsOf(*static_cast<const Eng::AudioSource*>(owner))); });
}

int AudioDevice::activeVoices() const {
    Locked lock(_device);
    return _mixer.activeVoices();
}

}  // namespace Desktop
