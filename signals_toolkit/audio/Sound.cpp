/*
 * Plays a clip through the source given to SetSource, with volume and pitch drawn anew before each
 * immediate play. The plain Play checks the least delay, updates the source, then checks the off
 * switch and the source. The counted overload only schedules calls to it, while PlayDelayed goes
 * straight to the source without the delay check, the off switch or the random draw.
 */
#include "signals_toolkit/audio/Sound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(Sound);

void Sound::Fields(Eng::FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("globalOff", globalOff);
    v.Field("volumeMin", volumeMin);
    v.Field("volumeMax", volumeMax);
    v.Field("pitchMin", pitchMin);
    v.Field("pitchMax", pitchMax);
    v.Field("delayBetweenPlays", delayBetweenPlays);
}

// Pending repeats must not outlive the asset.
Sound::~Sound() { Eng::Tweens::Kill(this); }

void Sound::SetSource(Eng::AudioSource* value) {
    _source = value;
    _ownSource = true;
}

float Sound::volume() const { return Eng::Random::Range(volumeMin, volumeMax); }
float Sound::pitch() const { return Eng::Random::Range(pitchMin, pitchMax); }

void Sound::UpdateParams() {
    Eng::AudioSource* s = _source.Get();
    if (!s) return;
    s->clip = clip;
    s->volume = volume();
    s->pitch = pitch();
}

void Sound::Play() {
    if (delayBetweenPlays > 0.0f) {
        // With a delay of 2 and a play stamped at 10, a call at 11 is dropped and one at 12 goes
        // on. A dropped call leaves the stamp alone, so it does not lengthen the wait.
        if (Eng::Time::time() - _lastTimePlayed < delayBetweenPlays) return;
        _lastTimePlayed = Eng::Time::time();
    }
    UpdateParams();
    if (globalOff) {
        Eng::Debug::LogWarning("Warning! You are trying to play sound with globalOff.");
        return;
    }
    Eng::AudioSource* s = _source.Get();
    if (!s) {
        Eng::Debug::LogError("A sound needs an audio source; none is set.");
        return;
    }
    if (_ownSource) {
        s->Play();
    } else {
        s->PlayOneShot(clip);
    }
}

void Sound::Play(int amount, float delayBetween) {
    if (globalOff) return;
    const int plays = std::max(amount, 1);
    // The id lets the destructor cancel these calls, which hold a raw this. Three plays 0.5 apart
    // are due at 0, 0.5 and 1 seconds; each still passes the least delay check, so a longer
    // delayBetweenPlays drops some.
    for (int i = 0; i < plays; ++i) Eng::Tweens::DelayedCall(delayBetween * i, [this] { Play(); }).SetId(this);
}

void Sound::PlayDelayed(float delay) {
    Eng::AudioSource* s = _source.Get();
    if (!s) {
        Eng::Debug::LogError("A sound needs an audio source; none is set.");
        return;
    }
    // Volume and pitch stay as the source last had them.
    s->clip = clip;
    s->PlayDelayed(delay);
}

}  // namespace OrvikCore::Tools
