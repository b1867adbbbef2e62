/*
 * Draws random numbers from one hidden generator state, which Current() owns and each draw
 * advances. Next() makes 32 raw bits, value() and the integer Range turn them into a number, and
 * the float Range, the shapes and the rotation build on value(). Because the state is shared, one
 * extra draw shifts the results of the draws after it.
 */
#include "engine/math/Random.h"

#include "engine/core/ProcessState.h"

namespace Eng {

namespace {

Random::State Seeded(uint32_t seed) {
    // Spread the seed over the four words the way Mersenne Twister initialises its table.
    Random::State s{};
    s.s0 = seed;
    // Seed 0 gives 0, 1, 1812433254 and so on, so no seed yields the all-zero state.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    // Built on first use, so a draw made during static initialisation already finds a seeded
    // state.
    static Random::State state = Seeded(static_cast<uint32_t>(Random::kDefaultSeed));
    return state;
}

}  // namespace

void Random::InitState(int seed) { Current() = Seeded(static_cast<uint32_t>(seed)); }

void Random::Reset() { InitState(kDefaultSeed); }
ENG_REGISTER_PROCESS_RESET(Platform, &Random::Reset);

Random::State Random::state() { return Current(); }

void Random::SetState(const State& state) {
    // An all-zero state would stick at zero forever.
    Current() = (state.s0 | state.s1 | state.s2 | state.s3) == 0 ? Seeded(0) : state;
}

uint32_t Random::Next() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::value() {
    // 23 random bits over 2^23 - 1 steps, so 0 and 1 are both reachable.
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    const float t = value();
    // At t = 1 the formula may round to a value next to max, so max is returned directly.
    return t == 1.0f ? max : min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    const int64_t lo = min, hi = max;
    const uint64_t span = static_cast<uint64_t>(lo < hi ? hi - lo : lo - hi);
    // Scales 32 bits to 0..span-1: for Range(0, 10) a draw of 2^31 gives 5. The widest int span
    // needs the 64-bit types.
    const int64_t offset = static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32);
    return static_cast<int>(lo < hi ? lo + offset : lo - offset);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sqrMag = p.sqrMagnitude();
        // Points within 0.001 of the centre are redrawn, since their direction is poorly defined
        // and the length may be zero.
        if (sqrMag > 1e-6f) return p / std::sqrt(sqrMag);
    }
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    // u1 lies in [0, 1], so both roots are real, and a * a + b * b = 1 makes the quaternion unit
    // length before rounding.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace Eng
