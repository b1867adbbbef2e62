#include "engine/audio/AudioSource.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace Eng {

ENG_REGISTER_TYPE(AudioClip);
ENG_REGISTER_TYPE(AudioSource);

void AudioClip::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("length", length);
}

void AudioSource::Play() {
    _played.push_back({Request::Play, clip, volume, pitch, 0.0f});
    _playing = clip != nullptr;
}

void AudioSource::PlayDelayed(float delay) {
    _played.push_back({Request::PlayDelayed, clip, volume, pitch, delay});
    _playing = clip != nullptr;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    _played.push_back({Request::PlayOneShot, oneShot, volume * volumeScale, pitch, 0.0f});
}

void AudioSource::Stop() {
    _played.push_back({Request::Stop, clip, volume, pitch, 0.0f});
    _playing = false;
}

void AudioSource::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("loop", loop);
}

}  // namespace Eng
