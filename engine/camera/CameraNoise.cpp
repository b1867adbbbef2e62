/*
 * Shakes a camera pose with seeded gradient noise. Advance moves the phase; Apply reads three
 * channels for position and three for rotation at that phase and adds them to the state. Apply
 * leaves the phase alone, so the caller must advance it for the shake to move.
 */
#include "engine/camera/CameraNoise.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace Eng {
namespace {

std::uint32_t Hash(std::uint32_t seed, std::uint32_t channel, std::uint32_t lattice) {
    // A 32-bit finaliser over the three inputs: neighbouring lattice points share no bits.
    std::uint32_t h = seed * 0x9E3779B1u ^ channel * 0x85EBCA77u ^ lattice * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Slope at a lattice point, in [-1, 1].
double Gradient(std::uint32_t seed, int channel, std::int64_t lattice) {
    const auto h = Hash(seed, static_cast<std::uint32_t>(channel), static_cast<std::uint32_t>(lattice));
    // Maps hash 0 to -1 and the largest hash, 4294967295, to 1.
    return static_cast<double>(h) / 2147483647.5 - 1.0;
}

}  // namespace

ENG_REGISTER_TYPE(CameraNoise);

void CameraNoise::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("amplitudeGain", amplitudeGain);
    v.Field("frequencyGain", frequencyGain);
    v.Field("seed", seed);
    v.Field("positionAmplitude", positionAmplitude);
    v.Field("rotationAmplitude", rotationAmplitude);
    v.Field("frequency", frequency);
}

float CameraNoise::Noise(std::uint32_t seed, int channel, double x) {
    // Floor rather than truncation keeps f in 0..1 for negative x: -0.25 gives cell -1 and f 0.75.
    const double cell = std::floor(x);
    const double f = x - cell;
    const auto i = static_cast<std::int64_t>(cell);
    const double a = Gradient(seed, channel, i) * f;
    const double b = Gradient(seed, channel, i + 1) * (f - 1.0);
    // Flat at both ends, so neighbouring cells join smoothly; f 0.5 gives 0.5.
    const double fade = f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
    // One-dimensional gradient noise stays within half a unit of zero.
    return static_cast<float>(2.0 * (a + (b - a) * fade));
}

// Summing steps, rather than multiplying total time by frequency, keeps the noise from jumping
// when the frequency or gain changes.
void CameraNoise::Advance(float dt) { _phase += static_cast<double>(dt) * frequency * frequencyGain; }

Vector3 CameraNoise::Channels(int first) const {
    const auto s = static_cast<std::uint32_t>(seed);
    return {Noise(s, first, _phase), Noise(s, first + 1, _phase), Noise(s, first + 2, _phase)};
}

Vector3 CameraNoise::positionOffset() const { return Vector3::Scale(Channels(0), positionAmplitude) * amplitudeGain; }

Vector3 CameraNoise::rotationOffset() const { return Vector3::Scale(Channels(3), rotationAmplitude) * amplitudeGain; }

void CameraNoise::Apply(CameraState& state) const {
    if (amplitudeGain == 0.0f) return;
    // The offset is turned by the rotation before it is shaken, so this must come before the next
    // line.
    state.position += state.rotation * positionOffset();
    state.rotation = state.rotation * Quaternion::Euler(rotationOffset());
}

}  // namespace Eng
