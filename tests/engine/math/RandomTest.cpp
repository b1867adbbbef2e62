/*
 * Checks the shared static generator for repeatable sequences, range ends and the geometry of its
 * vector draws. InitState or SetState fixes what comes next, and each draw advances the state, so
 * the order of calls decides the numbers.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using Eng::Random;
using Eng::Vector2;
using Eng::Vector3;

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    const float a = Random::value();
    const int b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
    // A saved state resumes in the middle of a sequence, which a seed alone cannot do.
    const Random::State saved = Random::state();
    const float next = Random::value();
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), next);
}

TEST(Random, EveryRunStartsFromTheDefaultSeed) {
    // Each test begins as a new process does, so two runs of this test draw the same numbers.
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) values.push_back(Random::value());
        return values;
    };
    // These must be the first draws, before InitState, or they would not show the starting seed.
    const std::vector<float> fresh = draw();
    Random::InitState(Random::kDefaultSeed);
    EXPECT_EQ(draw(), fresh);
    Random::InitState(Random::kDefaultSeed + 1);
    EXPECT_NE(draw(), fresh);
}

TEST(Random, IntegerRangeExcludesTheUpperEnd) {
    Random::InitState(7);
    std::set<int> seen;
    // With five possible values, 2000 draws from a fixed seed are plenty to meet each one.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(5, 2);  // reversed: (2, 5]
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
    }
    for (int i = 0; i < 200; ++i) {
        // This span, 4294967295, does not fit in an int, so a signed subtraction of the ends would
        // overflow.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeReachesBothEnds) {
    Random::InitState(1);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
    }
    // States whose next draw has all 23 value bits clear, then all set: the exact ends come out.
    Random::SetState({0, 1, 1, 0});
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.1f);
    Random::SetState({0, 1, 1, 0x7FFFF0});
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
    // The draw above advanced the state, so it has to be set again to repeat the extreme value.
    Random::SetState({0, 1, 1, 0x7FFFF0});
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

// The first two fill the ball and the disc, so length 1 is just an upper bound; the sphere point
// and the rotation must have unit length, within round-off.
TEST(Random, GeometricDraws) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Eng::Quaternion q = Random::rotation();
        ASSERT_NEAR(Eng::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}
