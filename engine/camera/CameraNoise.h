#pragma once

#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

// Hand-held shake for the virtual camera on the same object: smooth gradient noise on three
// position axes (metres) and three rotation axes (degrees, about the camera's own axes). The
// amplitudes and frequency are the profile; the gains scale them at run time (a shake fades by
// lowering `amplitudeGain`). The noise is a pure function of the seed and the time the camera
// has run, so a run repeats exactly.
class CameraNoise : public Behaviour {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    int seed = 0;
    Vector3 positionAmplitude{0.1f, 0.1f, 0.1f};
    Vector3 rotationAmplitude{0.5f, 0.5f, 0.5f};
    float frequency = 2.0f;  // cycles per second at a frequency gain of 1

    // Moves along the noise by dt seconds at the current frequency and gain.
    void Advance(float dt);
    // The offsets at the current point, gains applied.
    Vector3 positionOffset() const;
    Vector3 rotationOffset() const;
    // Shakes the state about its own axes.
    void Apply(CameraState& state) const;
    // Where along the noise the camera is, in cycles of the profile.
    double phase() const { return _phase; }

    // Smooth noise in [-1, 1], 0 at every whole x; one independent curve per seed and channel.
    static float Noise(std::uint32_t seed, int channel, double x);

    // The phase is run-time state and stays out of documents and clones.
    void Fields(FieldVisitor& v) override;

private:
    Vector3 Channels(int first) const;

    double _phase = 0.0;
};

}  // namespace Eng
