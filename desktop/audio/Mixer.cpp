/*
 * Keeps a fixed set of voices and adds them into a stereo buffer. A slot is free when its sound is
 * null: Play fills the first free one, Stop empties an owner's slots, and Mix empties those whose
 * sound has run out. Owners are only compared by address here, never dereferenced.
 */
#include "desktop/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

bool Mixer::Play(const void* owner, std::shared_ptr<const Sound> sound, float volumeScale, float delaySeconds, bool oneShot,
                 const Controls& controls) {
    if (!sound || sound->frames() == 0) return false;
    // The owner's previous voice is cleared before the search, so its slot can serve the new sound
    // even when all others are busy. One-shots are left playing.
    if (!oneShot) {
        for (Voice& v : _voices)
            if (v.sound && v.owner == owner && !v.oneShot) v = Voice{};
    }
    for (Voice& v : _voices) {
        if (v.sound) continue;
        // The delay is kept in output frames: 0.25 s at 48000 Hz is 12000. A negative delay counts
        // as none.
        v = Voice{owner,       std::move(sound), 0.0,     std::max(0.0, static_cast<double>(delaySeconds)) * _sampleRate,
                  volumeScale, oneShot,          controls};
        return true;
    }
    return false;
}

void Mixer::Stop(const void* owner) {
    // Unlike the replacement in Play, this also ends the owner's one-shots.
    for (Voice& v : _voices)
        if (v.owner == owner) v = Voice{};
}

bool Mixer::IsPlaying(const void* owner) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& v) { return v.sound && v.owner == owner && !v.oneShot; });
}

void Mixer::Update(const void* owner, const Controls& controls) {
    for (Voice& v : _voices)
        if (v.sound && v.owner == owner) v.controls = controls;
}

int Mixer::activeVoices() const {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.sound != nullptr; }));
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    for (Voice& v : _voices) {
        if (!v.sound) continue;
        const std::vector<float>& s = v.sound->samples;
        const int length = v.sound->frames();
        const float gain = v.controls.mute ? 0.0f : std::max(0.0f, v.controls.volume * v.volumeScale);
        // Pitch sets speed only, so a negative one plays forwards. The floor of 0.01 keeps a voice
        // at pitch 0 moving, so it still ends.
        const double step = std::max(0.01f, std::fabs(v.controls.pitch));
        for (int f = 0; f < frames; ++f) {
            if (v.delay >= 1.0) {
                v.delay -= 1.0;
                continue;
            }
            if (v.position >= length) {
                if (!v.controls.loop || v.oneShot) {
                    v = Voice{};
                    break;
                }
                // The overshoot is kept so that loops stay in time: with 100 frames, position
                // 100.5 becomes 0.5.
                v.position = std::fmod(v.position, static_cast<double>(length));
            }
            // Linear interpolation between neighbouring frames.
            const int i = static_cast<int>(v.position);
            // The last frame blends towards the first when the source loops, otherwise towards
            // itself, so no read passes the end.
            const int j = i + 1 < length ? i + 1 : (v.controls.loop ? 0 : i);
            const float t = static_cast<float>(v.position - i);
            out[2 * f] += gain * (s[2 * i] + (s[2 * j] - s[2 * i]) * t);
            out[2 * f + 1] += gain * (s[2 * i + 1] + (s[2 * j + 1] - s[2 * i + 1]) * t);
            v.position += step;
        }
        // A sound that ended on the last frame is let go now, not a buffer later.
        if (v.sound && v.position >= length && (!v.controls.loop || v.oneShot)) v = Voice{};
    }
    // Clamped only after all voices are added, since their sum can leave the range even when each
    // one is within it.
    for (std::size_t k = 0; k < static_cast<std::size_t>(frames) * 2; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace Desktop
