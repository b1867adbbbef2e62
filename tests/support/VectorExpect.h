#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TestSupport {

// Every component of `actual` within `tolerance` of `expected`; the failure shows both vectors.
::testing::AssertionResult Near(const Eng::Vector3& actual, const Eng::Vector3& expected, float tolerance = 1e-4f);

// The same for screen vectors.
inline ::testing::AssertionResult Near(const Eng::Vector2& actual, const Eng::Vector2& expected, float tolerance = 1e-4f) {
    return Near(Eng::Vector3(actual.x, actual.y, 0), Eng::Vector3(expected.x, expected.y, 0), tolerance);
}

// EXPECT_TRUE(Near(...)) for the common case.
inline void ExpectNear(const Eng::Vector3& actual, const Eng::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(Near(actual, expected, tolerance));
}

// The same for two lists of points, index by index.
void ExpectNear(const std::vector<Eng::Vector3>& actual, const std::vector<Eng::Vector3>& expected,
                float tolerance = 1e-4f);

}  // namespace TestSupport
