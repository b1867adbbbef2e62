#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Eng {

class FieldVisitor;

// A sound by asset key. The core plays no sound; a clip names the sound file the front end plays,
// <assets>/audio/<name>.wav.
class AudioClip {
public:
    std::string name;
    float length = 0.0f;  // seconds

    void Fields(FieldVisitor& v);
};

// Plays clips through the audio output when there is one (see AudioOutput), and records the last
// kPlayedKept requests, in order, so tests and tools can tell what would have been heard; a source
// that plays all game long keeps no more.
class AudioSource : public Behaviour {
public:
    enum class Request { Play, PlayOneShot, PlayDelayed, Stop };
    struct Played {
        Request request;
        std::shared_ptr<AudioClip> clip;
        float volume;  // the source's volume, times the one-shot's scale
        float pitch;
        float delay;   // seconds, for a delayed play
    };

    static constexpr std::size_t kPlayedKept = 64;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Plays `clip` whenever the source comes on (enabled on an active object).
    bool playOnAwake = false;

    // Plays `clip` from its start.
    void Play();
    // Plays `clip` after `delay` seconds.
    void PlayDelayed(float delay);
    // Plays another clip once over whatever plays, leaving `clip` as it is.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    // Until Stop, or, with an audio output, until the clip has played out.
    bool isPlaying() const;

    // Oldest first, at most kPlayedKept.
    const std::vector<Played>& played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Record(Played played);

    std::vector<Played> _played;
    bool _playing = false;
};

}  // namespace Eng
