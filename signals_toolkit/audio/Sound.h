#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace Eng {
class AudioClip;
class AudioSource;
class FieldVisitor;
}  // namespace Eng

namespace OrvikCore::Tools {

// A sound shared by everything that plays it (a data asset): a clip with a volume and pitch drawn
// at random for each play, and an optional least time between plays, counted per asset.
class Sound {
public:
    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    std::shared_ptr<Eng::AudioClip> clip;
    bool globalOff = false;
    float volumeMin = 1.0f;
    float volumeMax = 1.0f;
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    float delayBetweenPlays = 0.0f;  // seconds of game time

    // When the asset is enabled (loaded) the least delay counts from scratch.
    void OnEnable() { _lastTimePlayed = 0.0f; }

    // Plays once, unless too soon after the last play or switched off (which is logged).
    void Play();
    // max(amount, 1) plays, delayBetween seconds of real time apart, the first at once.
    void Play(int amount, float delayBetween);
    // Lets the source start the clip after `delay` seconds, as it is.
    void PlayDelayed(float delay);
    // The source's clip, a fresh volume and a fresh pitch.
    void UpdateParams();
    void SetVolume(float value) { SetVolume(value, value); }
    void SetVolume(float min, float max) {
        volumeMin = min;
        volumeMax = max;
    }
    void SetPitch(float value) { SetPitch(value, value); }
    void SetPitch(float min, float max) {
        pitchMin = min;
        pitchMax = max;
    }

    // The source it plays on; one set here is the caller's own and is played as a whole, any other
    // plays the clip as a one-shot.
    Eng::AudioSource* source() const { return _source.Get(); }
    void SetSource(Eng::AudioSource* value);
    // A fresh random value in [min, max] on each read.
    float volume() const;
    float pitch() const;

    void Fields(Eng::FieldVisitor& v);

private:
    float _lastTimePlayed = 0.0f;
    Eng::Ref<Eng::AudioSource> _source;
    bool _ownSource = false;
};

}  // namespace OrvikCore::Tools
