/*
 * Each request is logged first, then passed to the current output if there is one. _playing tracks
 * only the source's own clip, and isPlaying combines it with what the output reports.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace Eng {

ENG_REGISTER_TYPE(AudioClip);
ENG_REGISTER_TYPE(AudioSource);

void AudioClip::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("length", length);
}

// Drops the oldest entry once kPlayedKept are held, keeping the log bounded.
void AudioSource::Record(Played played) {
    if (_played.size() == kPlayedKept) _played.erase(_played.begin());
    _played.push_back(std::move(played));
}

void AudioSource::Play() {
    Record({Request::Play, clip, volume, pitch, 0.0f});
    // Without a clip the request is still logged, but nothing counts as playing.
    _playing = clip != nullptr;
    if (IAudioOutput* out = AudioOutput::current(); out && clip) out->Play(*this, clip, 1.0f, 0.0f, false);
}

void AudioSource::PlayDelayed(float delay) {
    Record({Request::PlayDelayed, clip, volume, pitch, delay});
    // Counts as playing at once, even during the delay.
    _playing = clip != nullptr;
    if (IAudioOutput* out = AudioOutput::current(); out && clip) out->Play(*this, clip, 1.0f, delay, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    // The log holds the final loudness: volume 0.5 with scale 0.5 records 0.25. The output gets
    // only the scale, since it applies the source's volume itself. _playing is left alone.
    Record({Request::PlayOneShot, oneShot, volume * volumeScale, pitch, 0.0f});
    if (IAudioOutput* out = AudioOutput::current(); out && oneShot) out->Play(*this, oneShot, volumeScale, 0.0f, true);
}

void AudioSource::Stop() {
    Record({Request::Stop, clip, volume, pitch, 0.0f});
    _playing = false;
    if (IAudioOutput* out = AudioOutput::current()) out->Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!_playing) return false;
    const IAudioOutput* out = AudioOutput::current();
    // Without an output nothing reports a clip's end, so it counts as playing until stopped or
    // disabled.
    return !out || out->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// A source that goes away falls silent.
void AudioSource::OnDisable() {
    // Unlike Stop, this leaves no entry in the log.
    _playing = false;
    if (IAudioOutput* out = AudioOutput::current()) out->Stop(*this);
}

void AudioSource::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("loop", loop);
    v.Field("mute", mute);
    v.Field("playOnAwake", playOnAwake);
}

}  // namespace Eng
