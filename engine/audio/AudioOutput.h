#pragma once

#include <memory>

namespace Eng {

class AudioClip;
class AudioSource;

// Makes sound: the desktop front end plugs its mixer in; headless runs have none, and audio
// sources then only record what they were asked.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // A voice of `clip` for the source: its own clip (replacing what the source played) or a
    // one-shot over it, starting after `delay` seconds. The output follows the source's volume,
    // pitch and mute while the voice plays, times `volumeScale`.
    virtual void Play(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale, float delay,
                      bool oneShot) = 0;
    // Ends every voice of the source.
    virtual void Stop(AudioSource& source) = 0;
    // Whether the source's own clip still sounds (or waits for its delay).
    virtual bool IsPlaying(const AudioSource& source) const = 0;
};

// Where audio sources send their plays.
// The front end plugs its own in for as long as it lives, so there is nothing to reset.
class AudioOutput {
public:
    static IAudioOutput* current();
    // The output removes itself (null) before it dies.
    static void Set(IAudioOutput* output);
};

}  // namespace Eng
